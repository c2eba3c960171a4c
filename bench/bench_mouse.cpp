// From a mouse movement delivered to the main window's level view to the repainted view (the
// scroll area's viewport, which is what the window repaints), while an object or a group of ten
// is dragged and while the mouse only hovers; floors: clearing a 272 x 272 picture once, and
// delivering the same event to a widget of the viewport's size that does nothing with it and
// repainting that widget.

#include "busy_area.h"
#include "core/editing/selection.h"
#include "headless_main.h"
#include "ui/common/user_prompts.h"
#include "ui/editing/level_view_widget.h"
#include "ui/main/main_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace reshaper;

namespace {

/** Answers the ROM input box with one path and nothing else. */
class FixedPrompts : public DialogPrompts {
public:
    explicit FixedPrompts(QString path) : m_path(std::move(path)) {}
    QString AskRomPath(QWidget *, const QString &) override { return m_path; }
    void ShowMessage(QWidget *, const QString &, const QString &, MessageKind) override {}
    SaveChangesAnswer AskSaveChanges(QWidget *) override { return SaveChangesAnswer::Discard; }
    void ShowAboutBox(QWidget *, const QList<KeyHelp> &) override {}

private:
    QString m_path;
};

/** The main window's size in every benchmark here. */
const QSize kWindowSize(1000, 700);

struct Window {
    QTemporaryDir dir;
    std::unique_ptr<FixedPrompts> prompts;
    std::unique_ptr<MainWindow> window;

    Window()
    {
        const QString rom = dir.filePath(QStringLiteral("bench.nes"));
        BusyAreaImage(6, 16, 8).Write(rom);
        prompts = std::make_unique<FixedPrompts>(rom);
        window = std::make_unique<MainWindow>(*prompts, QString(),
                                              dir.filePath(QStringLiteral("VEXAed.ini")));
        window->StartUp();
        window->GetEditor().State().View.Options.PageView = 1;
        window->GetEditor().State().View.Options.ObjectMarks = 1;
        window->resize(kWindowSize);
        window->show();
        QCoreApplication::processEvents();  // exposed, so that repaint() paints
    }
    /** Where the picture is painted and the mouse events arrive. */
    QWidget *Viewport() const { return window->ViewArea()->viewport(); }
};

void Move(QWidget *widget, QPoint position, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(position), widget->mapToGlobal(QPointF(position)),
                      Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void BM_DragMoveToRepaint(benchmark::State &state)
{
    Window w;
    QWidget *view = w.Viewport();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(88, 24), view->mapToGlobal(QPointF(88, 24)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
    int step = 0;
    for (auto _ : state) {
        Move(view, QPoint(40 + 16 * (step % 8), 24 + 16 * (step % 5)), Qt::LeftButton);
        view->repaint();
        ++step;
    }
}
BENCHMARK(BM_DragMoveToRepaint)->Unit(benchmark::kMicrosecond);

void BM_GroupDragMoveToRepaint(benchmark::State &state)
{
    Window w;
    QWidget *view = w.Viewport();
    // The first ten objects of page 0, the grabbed one among them: the whole group follows.
    std::vector<int> group;
    for (int index = 1; index <= 10; ++index)
        group.push_back(index);
    SelectItems(w.window->GetEditor().State().View, kObjectTarget, group, 2);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(88, 24), view->mapToGlobal(QPointF(88, 24)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
    int step = 0;
    for (auto _ : state) {
        Move(view, QPoint(40 + 16 * (step % 8), 24 + 16 * (step % 5)), Qt::LeftButton);
        view->repaint();
        ++step;
    }
}
BENCHMARK(BM_GroupDragMoveToRepaint)->Unit(benchmark::kMicrosecond);

void BM_HoverMoveToRepaint(benchmark::State &state)
{
    Window w;
    QWidget *view = w.Viewport();
    int step = 0;
    for (auto _ : state) {
        Move(view, QPoint(40 + 16 * (step % 8), 24 + 16 * (step % 5)), Qt::NoButton);
        view->repaint();
        ++step;
    }
}
BENCHMARK(BM_HoverMoveToRepaint)->Unit(benchmark::kMicrosecond);

void BM_FloorFillPicture(benchmark::State &state)
{
    QImage picture(272, 272, QImage::Format_RGB32);
    std::uint32_t colour = 0;
    for (auto _ : state) {
        picture.fill(QColor::fromRgb(colour++));
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_FloorFillPicture)->Unit(benchmark::kMicrosecond);

/** A widget that does nothing with the mouse and paints a picture of its own size. */
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(QSize size) : m_picture(size, QImage::Format_RGB32)
    {
        m_picture.fill(Qt::darkCyan);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
    }
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), m_picture);
        ++Paints;
    }

private:
    QImage m_picture;
};

/**
 * The floor of a mouse movement: the same event delivered to an exposed widget that does nothing
 * with it but paints a picture of the viewport's size, as the level view does.
 */
void BM_FloorPaintingWidget(benchmark::State &state)
{
    const QSize viewport = Window().Viewport()->size();
    PictureWidget widget(viewport);
    widget.show();
    QCoreApplication::processEvents();  // exposed: from here on repaint() really paints
    int step = 0;
    for (auto _ : state) {
        Move(&widget, QPoint(40 + 16 * (step % 8), 24), Qt::LeftButton);
        widget.repaint();
        ++step;
    }
    if (widget.Paints < step)
        state.SkipWithError("the floor widget did not paint");
    state.counters["paints_per_move"] = double(widget.Paints) / std::max(1, step);
}
BENCHMARK(BM_FloorPaintingWidget)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    return HeadlessBenchmarkMain<QApplication>(argc, argv);
}
