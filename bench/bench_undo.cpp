// The cost of one undoable edit (snapshot, core edit, one command on the undo stack) beside a
// redraw of the level view, on a busy area, and the memory one step keeps.

#include "testimage/test_image.h"
#include "view/editor/editor.h"

#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace reshaper;

namespace {

/** A horizontal area of 16 pages, 25 objects and 8 enemies a page. */
AreaDocument BusyDocument()
{
    AreaDocument doc;
    doc.IsVertical = 0;
    SetHeaderField(doc.HeaderBits, 0, 1, 1);
    SetHeaderField(doc.HeaderBits, 11, 5, 3);
    SetHeaderField(doc.HeaderBits, 16, 4, 15);
    const int types[] = {0, 6, 10, 0x12, 12, 19, 0x35, 0x47, 0x83, 0x95, 0xA4, 0xB3, 0xC5, 0xD7};
    int k = 0;
    for (int page = 0; page < 16; ++page) {
        for (int i = 0; i < 25; ++i, ++k) {
            AreaObject o;
            o.Type = types[k % std::size(types)];
            o.X = 16 * page + (i * 5) % 16;
            o.Y = (i * 7) % 15;
            doc.Objects.push_back(o);
        }
        for (int i = 0; i < 8; ++i)
            doc.Enemies.push_back(
                AreaEnemy{(page * 8 + i) % 64, 16 * page + (i * 3) % 16, (i * 5) % 14});
    }
    return doc;
}

struct Fixture {
    QTemporaryDir dir;
    Editor editor{dir.filePath(QStringLiteral("VEXAed.ini"))};

    Fixture()
    {
        TestImage image;
        image.SetArea(0, BusyDocument(), 16, 16);
        const QString path = dir.filePath(QStringLiteral("busy.nes"));
        if (!image.Write(path).Ok || !editor.StartUp(path).Ok)
            std::abort();
        editor.State().View.SelectedObject = 30;
    }
};

Fixture &SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

/** The floor: redrawing the whole view from the state, as an edit that changes the area ends. */
void BM_Redraw(benchmark::State &bench)
{
    Editor &editor = SharedFixture().editor;
    LevelView view;
    for (auto _ : bench)
        RedrawLevelView(editor.State(), editor.State().View, view, editor.Sheets(),
                        editor.Tables());
}
BENCHMARK(BM_Redraw);

/** A keypad move: snapshot, edit, one step pushed, redraw, the window told. */
void BM_UndoableEdit(benchmark::State &bench)
{
    Editor &editor = SharedFixture().editor;
    int n = 0;
    for (auto _ : bench) {
        editor.Command(n % 2 ? ViewCommand::MoveLeft : ViewCommand::MoveRight);
        if (++n % 256 == 0) {
            bench.PauseTiming();
            editor.UndoStack().clear();
            bench.ResumeTiming();
        }
    }
    editor.UndoStack().clear();

    // The memory a step keeps: the heap in use before and after 200 more steps.
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 200; ++i)
        editor.Command(i % 2 ? ViewCommand::MoveLeft : ViewCommand::MoveRight);
    const std::size_t after = mallinfo2().uordblks;
    editor.UndoStack().clear();
    bench.counters["bytes_per_step"] = double(after - before) / 200.0;
    bench.counters["objects"] = editor.State().Document.ObjectCount();
}
BENCHMARK(BM_UndoableEdit);

/** Undo and redo of one step. */
void BM_UndoRedo(benchmark::State &bench)
{
    Editor &editor = SharedFixture().editor;
    editor.Command(ViewCommand::MoveRight);
    for (auto _ : bench) {
        editor.Undo();
        editor.Redo();
    }
    editor.UndoStack().clear();
}
BENCHMARK(BM_UndoRedo);

}  // namespace

BENCHMARK_MAIN();
