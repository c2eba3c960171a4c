// The large level view at 1200 x 800 pixels at 1x: a redraw (the visible part of the area picture
// with the selection frames, painted into an image of the viewport's size as a paint event does),
// one wheel step (the event, then that paint), and a drag of a group of ten objects by one cell
// (one undoable edit, the area picture brought up to date, the paint). Floor: filling an image
// of the same size once.

#include "busy_area.h"
#include "headless_main.h"
#include "ui/editing/level_view_widget.h"
#include "view/editor/editor.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <memory>

using namespace reshaper;

namespace {

const QSize kViewport(1200, 800);

struct Workspace {
    QTemporaryDir dir;
    Editor editor{dir.filePath(QStringLiteral("VEXAed.ini"))};
    LevelViewWidget view;
    QImage target{kViewport, QImage::Format_RGB32};

    Workspace()
    {
        const QString rom = dir.filePath(QStringLiteral("bench.nes"));
        BusyAreaImage(10, 64, 16).Write(rom);
        editor.StartUp(rom);
        ViewOptions options = editor.State().View.Options;
        options.PageView = 1;
        options.ObjectMarks = 1;
        editor.SetOptions(options);
        view.SetEditor(&editor);
        const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        view.resize(kViewport + QSize(bar, bar));
        view.show();
        QCoreApplication::processEvents();
        view.SyncWithState();
        view.ScrollToCell({20, 0});
    }

    /** What paintEvent does, into the image of the viewport's size. */
    void Paint()
    {
        view.SetSelectionCells(ObjectFrameCells(editor.State(), editor.Tables()));
        view.SetEnemySelectionCells(EnemyFrameCells(editor.State(), editor.Tables()));
        QPainter painter(&target);
        view.Render(painter);
    }
};

void BM_FloorFillView(benchmark::State &state)
{
    QImage picture(kViewport, QImage::Format_RGB32);
    std::uint32_t colour = 0;
    for (auto _ : state) {
        picture.fill(QColor::fromRgb(colour++));
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_FloorFillView)->Unit(benchmark::kMicrosecond);

void BM_ViewRedraw(benchmark::State &state)
{
    Workspace w;
    if (w.view.viewport()->size() != kViewport)
        state.SkipWithError("the viewport is not 1200 x 800");
    for (auto _ : state) {
        w.Paint();
        benchmark::DoNotOptimize(w.target.constBits());
    }
}
BENCHMARK(BM_ViewRedraw)->Unit(benchmark::kMicrosecond);

void BM_WheelStep(benchmark::State &state)
{
    Workspace w;
    int step = 0;
    for (auto _ : state) {
        // Back and forth, so that every step scrolls.
        const int delta = (step++ / 4) % 2 == 0 ? -120 : 120;
        QWheelEvent wheel(QPointF(400, 300), w.view.mapToGlobal(QPointF(400, 300)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.view.viewport(), &wheel);
        w.Paint();
        benchmark::DoNotOptimize(w.target.constBits());
    }
}
BENCHMARK(BM_WheelStep)->Unit(benchmark::kMicrosecond);

void BM_GroupDrag(benchmark::State &state)
{
    Workspace w;
    // The ten objects of page 3 that start inside the page, moved one cell at a time.
    QList<int> group;
    const AreaDocument &doc = w.editor.Document();
    for (int i = 1; i <= doc.ObjectCount() && group.size() < 10; ++i)
        if (doc.Objects[std::size_t(i)].X / 16 == 3)
            group.append(i);
    if (group.size() < 10)
        state.SkipWithError("the area has no group of ten");
    int step = 0;
    for (auto _ : state) {
        const int dx = (step++ / 3) % 2 == 0 ? 1 : -1;
        w.editor.Edit(QStringLiteral("Move objects"), [&](EditorState &s) {
            for (int i : group)
                s.Document.Objects[std::size_t(i)].X += dx;
        });
        w.view.SyncWithState();
        w.Paint();
        benchmark::DoNotOptimize(w.target.constBits());
    }
}
BENCHMARK(BM_GroupDrag)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    return HeadlessBenchmarkMain<QApplication>(argc, argv);
}
