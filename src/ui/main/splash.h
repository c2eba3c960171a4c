#pragma once

#include <QWidget>

namespace reshaper {

/** The splash window: the program's name and version, shown during start-up and on request. */
class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(QWidget *parent = nullptr);
    /** Shows the window and paints it at once (start-up keeps the event loop busy). */
    void ShowNow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

}  // namespace reshaper
