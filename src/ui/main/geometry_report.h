#pragma once

#include <QObject>
#include <QRect>

class QTextStream;
class QWidget;

namespace reshaper {

class MainWindow;

/**
 * Tells a script that drives the window where the level view lies on the screen, so that it can
 * click cells without guessing the window's layout: a line "view X Y WIDTH HEIGHT ZOOM" (the
 * view's top-left pixel and the part of it that shows, in screen pixels, and its zoom), and
 * lines "palette-filter X Y WIDTH HEIGHT" and "palette-objects X Y WIDTH HEIGHT" for the palette's
 * filter box and object list, each time any of that changes. The editor writes it only when started with --print-geometry.
 */
class ViewGeometryReport : public QObject {
    Q_OBJECT
public:
    ViewGeometryReport(MainWindow &window, QTextStream &out);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Report();
    /** "NAME X Y WIDTH HEIGHT": \a widget's top-left pixel on the screen and its size. */
    static QString Line(const QString &name, const QWidget *widget);

    MainWindow &m_window;
    QTextStream &m_out;
    QString m_last;
};

}  // namespace reshaper
