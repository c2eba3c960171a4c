// The editor draws its view from a kept picture of what does not depend on the selection; after
// any sequence of edits, selections, scrolling, options, colour changes and undo it shows
// exactly what a fresh redraw shows.

#include "view_keys_fixture.h"
#include "editing_fixture.h"
#include "view/editor/editor.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** Two busy areas: objects of many kinds on four pages, enemies among them, ground changes. */
TestImage BusyImage(QRandomGenerator &rng)
{
    TestImage image;
    for (int area = 0; area < 2; ++area) {
        // Area 0 is horizontal and area 1 vertical, so the steps below cover both layouts.
        const bool vertical = area == 1;
        AreaDocument doc = MakeDocument(vertical, {}, {});
        // A random ground of 0 to 31 per run; the length field is fixed at 2.
        SetHeaderField(doc.HeaderBits, HeaderFields::Ground, int(rng.bounded(32)));
        SetHeaderField(doc.HeaderBits, HeaderFields::LevelLength, 2);
        for (int page = 0; page < 4; ++page) {
            for (int i = 0; i < 5; ++i) {
                const int column = int(rng.bounded(16));
                // Object i falls in rows 3i to 3i + 2, so the five objects of a page spread over
                // rows 0 to 14.
                const int row = 3 * i + int(rng.bounded(3));
                const int type = int(rng.bounded(256));
                // Vertical areas step 15 rows per page, horizontal areas 16 columns per page.
                doc.Objects.push_back(vertical ? Normal(type, column, 15 * page + row)
                                               : Normal(type, 16 * page + column, row));
            }
            for (int i = 0; i < 3; ++i) {
                const int column = int(rng.bounded(16));
                const int row = int(rng.bounded(14));
                const int type = int(rng.bounded(128));
                // Enemies step 16 rows per page, and their rows run 0 to 13.
                doc.Enemies.push_back(vertical ? AreaEnemy{type, column, 16 * page + row}
                                               : AreaEnemy{type, 16 * page + column, row});
            }
        }
        // qFatal stops the whole run, since no step means anything without an encoded area.
        if (!image.SetArea(area, doc, 8, 8).Ok)
            qFatal("the busy area does not encode");
    }
    return image;
}

// Redraws into a new LevelView that has no kept picture, from a copy of the editor's state; only
// ShowSelection is carried over from the editor's view.
QImage FreshPicture(const Editor &editor)
{
    EditorState state = editor.State();
    LevelView view;
    view.ShowSelection = editor.View().ShowSelection;
    RedrawLevelView(state, state.View, view, editor.Sheets(), editor.Tables());
    return view.Image;
}

}  // namespace

class TestLevelViewCache : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keptPictureMatchesAFreshRedraw_data()
    {
        // Six fixed seeds make every run repeatable; a failing seed and step name a case that can
        // be replayed.
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 6; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }

    void keptPictureMatchesAFreshRedraw()
    {
        QFETCH(quint32, seed);
        // One generator builds the image and picks every step, so the seed fixes the whole run.
        QRandomGenerator rng(seed);
        ImageOnDisk disk(BusyImage(rng));
        Editor editor(disk.settingsPath);
        QVERIFY(editor.StartUp(disk.romPath).Ok);
        const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space};
        const int pads[] = {Qt::Key_2, Qt::Key_4, Qt::Key_6, Qt::Key_8, Qt::Key_Plus,
                            Qt::Key_Asterisk};
        // The option keys of the window (P, M, S, O, F, keypad 0).
        const std::function<void(ViewOptions &)> options[] = {
            [](ViewOptions &o) { o.PageView = o.PageView ? 0 : 1; },
            [](ViewOptions &o) { o.ObjectMarks = o.ObjectMarks ? 0 : 1; },
            [](ViewOptions &o) { o.GuideLines = o.GuideLines ? 0 : 1; },
            [](ViewOptions &o) { o.ShowPointersAsObjects = !o.ShowPointersAsObjects; },
            [](ViewOptions &o) { o.PointersFollowDoors = !o.PointersFollowDoors; },
            [](ViewOptions &o) { o.GroundView = (o.GroundView + 1) % 3; },
        };
        for (int step = 0; step < 80; ++step) {
            // Cases 0 to 6 and the default, which takes 7: keys and options, keypad keys, shifted
            // right arrow, drags, header bits, undo, area switches and hover moves.
            switch (rng.bounded(8)) {
            case 0:
                if (rng.bounded(2)) {
                    PressKey(editor, keys[rng.bounded(5)], Qt::NoModifier);
                } else {
                    ViewOptions changed = editor.State().View.Options;
                    options[rng.bounded(6)](changed);
                    editor.SetOptions(changed);
                }
                break;
            case 1: PressKey(editor, pads[rng.bounded(6)], Qt::KeypadModifier); break;
            case 2: PressKey(editor, Qt::Key_Right, Qt::ShiftModifier); break;
            case 3: {
                // Presses at a cell's centre, 16 x cell + 8, and drags by -2 to +2 cells on each
                // axis.
                QPointF at(16.0 * rng.bounded(16) + 8, 16.0 * rng.bounded(15) + 8);
                editor.MousePress(at);
                at += QPointF(16.0 * (int(rng.bounded(5)) - 2), 16.0 * (int(rng.bounded(5)) - 2));
                editor.MouseMove(at, Qt::LeftButton);
                editor.MouseRelease();
                break;
            }
            case 4: editor.FlipHeaderBit(2 + int(rng.bounded(6))); break;  // colours, enemy set
            case 5: editor.Undo(); break;
            case 6: editor.GoToArea(int(rng.bounded(2))); break;
            // Moves without a button over 0 to 271 pixels each way, slightly past the 16 x 16
            // cells at the far edges.
            default: editor.MouseMove(QPointF(rng.bounded(272), rng.bounded(272)), Qt::NoButton);
            }
            // Compares after every step, so a kept picture that goes stale is caught at the step
            // that caused it.
            QVERIFY2(editor.View().Image == FreshPicture(editor),
                     qPrintable(QStringLiteral("step %1").arg(step)));
        }
    }
};

QTEST_MAIN(TestLevelViewCache)
#include "test_level_view_cache.moc"
