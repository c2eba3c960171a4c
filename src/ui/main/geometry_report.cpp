#include "ui/main/geometry_report.h"

#include "ui/editing/level_view_widget.h"
#include "ui/main/main_window.h"

#include <QEvent>
#include <QTextStream>

namespace reshaper {

ViewGeometryReport::ViewGeometryReport(MainWindow &window, QTextStream &out)
    : QObject(&window), m_window(window), m_out(out)
{
    // The view moves on the screen when the window moves, when the layout changes around it
    // (zoom) and when its scroll area scrolls it.
    m_window.installEventFilter(this);
    m_window.ViewWidget()->installEventFilter(this);
    m_window.ViewWidget()->viewport()->installEventFilter(this);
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

void ViewGeometryReport::Report()
{
    if (!m_window.isVisible())
        return;
    const LevelViewWidget *view = m_window.ViewWidget();
    // The picture starts at the viewport's top left, with the top-left visible cell.
    const QWidget *viewport = view->viewport();
    const QPoint origin = viewport->mapToGlobal(QPoint(0, 0));
    const QRect shown = viewport->rect();
    const QString line = QStringLiteral("view %1 %2 %3 %4 %5")
                             .arg(origin.x())
                             .arg(origin.y())
                             .arg(shown.width())
                             .arg(shown.height())
                             .arg(view->Zoom());
    if (line == m_last)
        return;
    m_last = line;
    m_out << line << Qt::endl;  // flushed at once: the script reads it while the editor runs
}

}  // namespace reshaper
