/*
 * Shows a fixed-size picture, black until SetPicture replaces it, drawn at the top-left corner,
 * and reports presses and moves as signals in widget pixels: Pressed with the button that changed,
 * Moved with every button held.
 */
#include "ui/gamedata/picture_surface.h"

#include <QMouseEvent>
#include <QPainter>

namespace reshaper {

PictureSurface::PictureSurface(QSize size, QWidget *parent)
    : QWidget(parent), m_picture(size, QImage::Format_RGB32)
{
    m_picture.fill(Qt::black);
    setFixedSize(size);
}

void PictureSurface::SetPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PictureSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void PictureSurface::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT Pressed(event->position().toPoint(), event->button());
}

void PictureSurface::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT Moved(event->position().toPoint(), event->buttons());
}

}  // namespace reshaper
