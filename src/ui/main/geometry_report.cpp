#include "ui/main/geometry_report.h"

#include "ui/editing/level_view_widget.h"
#include "ui/editing/palette_dock.h"
#include "ui/main/main_window.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTextStream>

namespace reshaper {

ViewGeometryReport::ViewGeometryReport(MainWindow &window, QTextStream &out)
    : QObject(&window), m_window(window), m_out(out)
{
    // The view moves on the screen when the window moves, when the layout changes around it
    // (zoom) and when its scroll area scrolls it.
    m_window.installEventFilter(this);
    m_window.ViewArea()->installEventFilter(this);
    m_window.ViewArea()->viewport()->installEventFilter(this);
    m_window.Palette()->installEventFilter(this);
    m_window.Palette()->FilterBox()->installEventFilter(this);
    m_window.Palette()->ObjectList()->viewport()->installEventFilter(this);
}

bool ViewGeometryReport::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize: Report(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

QString ViewGeometryReport::Line(const QString &name, const QWidget *widget)
{
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(name)
        .arg(origin.x())
        .arg(origin.y())
        .arg(widget->width())
        .arg(widget->height());
}

void ViewGeometryReport::Report()
{
    if (!m_window.isVisible())
        return;
    const LevelViewWidget *view = m_window.ViewArea();
    // The picture starts at the viewport's top left, with the top-left visible cell.
    QString lines = Line(QStringLiteral("view"), view->viewport()) +
                    QStringLiteral(" %1\n").arg(view->Zoom());
    // The palette's filter box and its list of objects, whose first entry is at the top.
    const PaletteDock *palette = m_window.Palette();
    if (palette->isVisible())
        lines += Line(QStringLiteral("palette-filter"), palette->FilterBox()) +
                 QLatin1Char('\n') +
                 Line(QStringLiteral("palette-objects"), palette->ObjectList()->viewport()) +
                 QLatin1Char('\n');
    if (lines == m_last)
        return;
    m_last = lines;
    m_out << lines << Qt::flush;  // at once: the script reads it while the editor runs
}

}  // namespace reshaper
