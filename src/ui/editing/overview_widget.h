#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace reshaper {

/**
 * The whole area, small, with the cells in sight of the level view framed. A click or a drag
 * asks for the view to be centred on the cell under the pointer.
 */
class OverviewWidget : public QWidget {
    Q_OBJECT
public:
    explicit OverviewWidget(QWidget *parent = nullptr);
    /** The area picture (16 pixels a cell), owned by the caller and kept alive; may be null. */
    void SetPicture(const QImage *picture);
    /** The cells the level view shows. */
    void SetVisibleCells(QRect cells);
    QRect VisibleCells() const { return m_visible; }
    /** Where on the widget the picture is drawn (fitted, centred). */
    QRectF PictureRect() const;
    /** The area cell under \a widgetPosition, clamped to the area. */
    QPoint CellAt(QPointF widgetPosition) const;
    QSize sizeHint() const override;

Q_SIGNALS:
    /** The view is to be centred on \a cell. */
    void CentreRequested(QPoint cell);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const QImage *m_picture = nullptr;
    QRect m_visible;
};

}  // namespace reshaper
