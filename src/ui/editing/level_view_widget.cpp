#include "ui/editing/level_view_widget.h"

#include "view/render/level_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace reshaper {

LevelViewWidget::LevelViewWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lvl"));
    setMouseTracking(true);  // movement without a button redraws too
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
}

void LevelViewWidget::SetPicture(const QImage *picture)
{
    m_picture = picture;
    update();
}

void LevelViewWidget::SetZoom(int zoom)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    setFixedSize(sizeHint());
    update();
}

QSize LevelViewWidget::sizeHint() const
{
    return {kLevelViewSize * m_zoom, kLevelViewSize * m_zoom};
}

QPointF LevelViewWidget::PictureCoordinates(QPointF widgetPosition) const
{
    // Whole picture pixels: the pixel a zoomed cell belongs to, not the nearest one.
    return {std::floor(widgetPosition.x() / m_zoom), std::floor(widgetPosition.y() / m_zoom)};
}

void LevelViewWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_picture || m_picture->isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.drawImage(QRect(0, 0, m_picture->width() * m_zoom, m_picture->height() * m_zoom),
                      *m_picture);
}

void LevelViewWidget::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT Pressed(PictureCoordinates(event->position()), event->button(), event->modifiers());
}

void LevelViewWidget::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT Moved(PictureCoordinates(event->position()), event->buttons(), event->modifiers());
}

void LevelViewWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT Released(event->button(), event->modifiers());
}

void LevelViewWidget::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    const int delta = event->angleDelta().y();
    if (delta != 0)
        Q_EMIT ZoomRequested(std::clamp(m_zoom + (delta > 0 ? 1 : -1), kMinZoom, kMaxZoom));
    event->accept();
}

}  // namespace reshaper
