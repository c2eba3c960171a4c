/*
 * Draws a fixed image of the data region and, as the mouse moves over it, emits Hovered with the
 * offset RegionMapOffsetAt gives for the pointed pixel, or -1 once the mouse leaves.
 */
#include "ui/datatools/region_map_widget.h"

#include "view/datatools/region_map.h"

#include <QMouseEvent>
#include <QPainter>

namespace reshaper {

RegionMapWidget::RegionMapWidget(QImage map, QWidget *parent)
    : QWidget(parent), m_map(std::move(map))
{
    setFixedSize(m_map.size());
    // Tracking makes move events arrive with no button held, so hovering alone updates the offset.
    setMouseTracking(true);
}

void RegionMapWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_map);
}

void RegionMapWidget::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT Hovered(RegionMapOffsetAt(event->position().toPoint()));
}

void RegionMapWidget::leaveEvent(QEvent *)
{
    Q_EMIT Hovered(-1);
}

}  // namespace reshaper
