#pragma once

#include <QImage>
#include <QWidget>

namespace reshaper {

/**
 * The level view `lvl`: shows the 272 x 272 picture, enlarged 1x, 2x or 3x, and reports mouse
 * presses and movement in the picture's own pixels, whatever the zoom.
 */
class LevelViewWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 3;

    explicit LevelViewWidget(QWidget *parent = nullptr);
    /**
     * The picture to show, owned by the caller and kept alive as long as the widget; the widget
     * reads it at every paint (no copy, so redraws into it never detach).
     */
    void SetPicture(const QImage *picture);
    const QImage *Picture() const { return m_picture; }
    int Zoom() const { return m_zoom; }
    void SetZoom(int zoom);
    QSize sizeHint() const override;

Q_SIGNALS:
    void Pressed(QPointF pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Moved(QPointF pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    /** A button was let go: the end of a drag. */
    void Released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    /** Ctrl+wheel asks for another zoom. */
    void ZoomRequested(int zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QPointF PictureCoordinates(QPointF widgetPosition) const;

    const QImage *m_picture = nullptr;
    int m_zoom = 1;
};

}  // namespace reshaper
