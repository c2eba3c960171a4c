/*
 * Shows a fixed 420x140 splash window, centred on the primary screen's free area when there is
 * one, with a framed title and the level view's caption under it; any mouse press closes it.
 */
#include "ui/main/splash.h"

#include "view/render/level_view.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace reshaper {

Splash::Splash(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
{
    setFixedSize(420, 140);
    setWindowTitle(QStringLiteral("VEXA Reshaper"));
}

void Splash::ShowNow()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    repaint();
}

void Splash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 64, 0));
    // Filling this inset rectangle over the first fill leaves a 4-pixel frame, so the light face
    // is 412x132.
    painter.fillRect(rect().adjusted(4, 4, -4, -4), QColor(255, 224, 192));
    painter.setPen(QColor(128, 64, 0));
    QFont big = font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    painter.setFont(big);
    // The title sits in rows 20 to 79 and the caption in rows 70 to 119, so the two bands overlap
    // slightly.
    painter.drawText(rect().adjusted(0, 20, 0, -60), Qt::AlignCenter,
                     QStringLiteral("VEXA Reshaper"));
    painter.setFont(font());
    painter.drawText(rect().adjusted(0, 70, 0, -20), Qt::AlignCenter, LevelViewCaption());
}

void Splash::mousePressEvent(QMouseEvent *)
{
    close();
}

}  // namespace reshaper
