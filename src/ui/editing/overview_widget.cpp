/*
 * Draws the whole area picture shrunk to fit the widget and centred, with a white-and-dashed frame
 * over the cells the level view shows. Left clicks and left drags become requests to centre the
 * view on a cell. PictureRect is the single fitted rectangle that both painting and CellAt use, so
 * the frame and the hit cell agree. The picture pointer is borrowed, and the setters only store
 * their value and repaint.
 */
#include "ui/editing/overview_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace reshaper {

OverviewWidget::OverviewWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Overview"));
    setMinimumSize(64, 48);
    // Opaque painting holds because paintEvent fills the whole rect before drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void OverviewWidget::SetPicture(const QImage *picture)
{
    m_picture = picture;
    update();
}

void OverviewWidget::SetVisibleCells(QRect cells)
{
    if (cells == m_visible)
        return;
    m_visible = cells;
    update();
}

QSize OverviewWidget::sizeHint() const
{
    // A strip along the area: long and low, or narrow and tall for a vertical area.
    if (m_picture && m_picture->height() > m_picture->width())
        return {40, 400};
    return {800, 40};
}

QRectF OverviewWidget::PictureRect() const
{
    if (!m_picture || m_picture->isNull())
        return {};
    const QSizeF picture = m_picture->size();
    // The smaller ratio fits both sides. For example, a 4096x240 picture in 800x40 gives
    // min(0.195, 0.167) = 0.167, so about 683x40 is shown, with about 58 pixels of margin on each
    // side.
    const double scale =
        std::min(double(width()) / picture.width(), double(height()) / picture.height());
    const QSizeF shown = picture * scale;
    return {QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown};
}

QPoint OverviewWidget::CellAt(QPointF widgetPosition) const
{
    const QRectF r = PictureRect();
    if (r.isEmpty())
        return {};
    // Widget pixels per cell on both axes, since the scale keeps the aspect. In the example this
    // is 16 * 683 / 4096, about 2.67.
    const double perCell = 16 * r.width() / m_picture->width();
    const int columns = m_picture->width() / 16, rows = m_picture->height() / 16;
    const int x = int(std::floor((widgetPosition.x() - r.x()) / perCell));
    const int y = int(std::floor((widgetPosition.y() - r.y()) / perCell));
    // The clamp makes a click in the margin beside the picture name the nearest edge cell.
    return {std::clamp(x, 0, columns - 1), std::clamp(y, 0, rows - 1)};
}

void OverviewWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRectF r = PictureRect();
    if (r.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(r, *m_picture);
    const double perCell = 16 * r.width() / m_picture->width();
    const QRectF frame(r.x() + m_visible.x() * perCell, r.y() + m_visible.y() * perCell,
                       m_visible.width() * perCell, m_visible.height() * perCell);
    painter.setPen(QPen(QColor(255, 255, 255), 2));
    // The 2-pixel white line drawn under the 1-pixel black dashes keeps the frame visible over
    // light and dark cells alike.
    painter.drawRect(frame.intersected(r).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::DashLine));
    painter.drawRect(frame.intersected(r).adjusted(1, 1, -1, -1));
}

void OverviewWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT CentreRequested(CellAt(event->position()));
}

void OverviewWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        Q_EMIT CentreRequested(CellAt(event->position()));
}

}  // namespace reshaper
