#pragma once

#include <QImage>
#include <QWidget>

namespace reshaper {

/**
 * A fixed-size picture of a game-wide editor (a colour picker, a palette grid, the pick-up
 * preview) that reports mouse presses and movement in its own pixels.
 */
class PictureSurface : public QWidget {
    Q_OBJECT
public:
    explicit PictureSurface(QSize size, QWidget *parent = nullptr);
    void SetPicture(const QImage &picture);
    const QImage &Picture() const { return m_picture; }
    QSize sizeHint() const override { return m_picture.size(); }

Q_SIGNALS:
    void Pressed(QPoint pixel, Qt::MouseButton button);
    void Moved(QPoint pixel, Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
};

}  // namespace reshaper
