// The whole-area picture behind the large level view: every page is the level view's screen at
// that page, in both looks and both directions, and after an edit only the pages it touches are
// drawn again while the picture still equals a fresh one.

#include "editing_fixture.h"
#include "game_graphics_fixture.h"
#include "view/editor/editor.h"
#include "view_keys_fixture.h"
#include "view/render/area_picture.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** Objects and enemies on four pages (one of them on a page boundary), with a door and pointer. */
AreaDocument PagesDocument(bool vertical)
{
    const auto at = [vertical](int page, int column, int row) {
        return vertical ? QPoint(column, 15 * page + row) : QPoint(16 * page + column, row);
    };
    AreaDocument doc = MakeDocument(vertical, {}, {});
    SetHeaderField(doc.HeaderBits, HeaderFields::LevelLength, 4);
    const int types[] = {0x01, 0x12, 0x25, 0x35, kDoorType, 0x25, 0x47, 0x83, 0xA4};
    for (int page = 0; page < 4; ++page)
        for (int i = 0; i < 9; ++i) {
            const QPoint p = at(page, (i * 5 + page) % 16, 1 + i);
            doc.Objects.push_back(Normal(types[i], p.x(), p.y()));
        }
    const QPoint edge = at(1, 15, 3);  // reaches into the next page
    doc.Objects.push_back(Normal(0x85, edge.x(), edge.y()));
    for (int page = 0; page < 4; ++page) {
        const QPoint p = vertical ? QPoint(3 + page, 16 * page + 6) : QPoint(16 * page + 7, 6);
        doc.Enemies.push_back(AreaEnemy{1 + page, p.x(), p.y()});
    }
    doc.LastEnemyPage = 4;
    return doc;
}

/** An image whose tables the game look can draw, holding PagesDocument as area 0. */
bool WriteImage(bool vertical, const QString &path)
{
    GraphicsImage image;
    const std::array<TileGrid8, 4> grids = {kStripes, kBands, kCorner, kChecks};
    for (int tile = 0; tile < 0x80; ++tile)
        image.BackgroundTile(0, tile, grids[std::size_t(tile % 4)]);
    for (int id = 0; id < 256; ++id)
        image.Quad(id, {std::uint8_t(id % 0x80), std::uint8_t((id + 1) % 0x80),
                        std::uint8_t((id + 6) % 0x80), std::uint8_t((id + 3) % 0x80)});
    return image.image.SetArea(0, PagesDocument(vertical), 16, 8).Ok &&
           image.WriteWithMapTables(path);
}

/** The level view's screen (its top-left 16 x 15 cells) drawn at page \a page, without frames. */
QImage ScreenAt(const Editor &editor, int page)
{
    EditorState state = editor.State();
    const QPoint origin = PageOrigin(state.Document.IsVertical != 0, page);
    state.View.ScrollX = origin.x();
    state.View.ScrollY = origin.y();
    LevelView view;
    view.ShowSelection = false;
    RedrawLevelView(state, state.View, view, editor.Sheets(), editor.Tables());
    return view.Image.copy(0, 0, 16 * kScreenColumns, 16 * kScreenRows);
}

QImage PageOf(const AreaPicture &picture, int page)
{
    const QPoint origin = 16 * PageOrigin(picture.Vertical, page);
    return picture.Image.copy(origin.x(), origin.y(), 16 * kScreenColumns, 16 * kScreenRows);
}

QImage FreshPicture(const Editor &editor)
{
    AreaPicture picture;
    UpdateAreaPicture(editor.State(), editor.State().View, picture, editor.Sheets(),
                      editor.Tables());
    return picture.Image;
}

struct Scene {
    QTemporaryDir dir;
    std::unique_ptr<Editor> editor;

    bool Start(bool vertical, bool gameLook)
    {
        const QString path = dir.filePath(QStringLiteral("area.nes"));
        if (!WriteImage(vertical, path))
            return false;
        editor = std::make_unique<Editor>(dir.filePath(QStringLiteral("settings.ini")));
        if (!editor->StartUp(path).Ok)
            return false;
        ViewOptions options = editor->State().View.Options;
        options.GameLook = gameLook;
        options.PageView = 1;
        options.ObjectMarks = 1;
        options.GuideLines = 1;
        editor->SetOptions(options);
        return editor->View().DrawnInGameLook == gameLook;
    }
};

}  // namespace

class TestAreaPicture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looksAndDirections_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("gameLook");
        QTest::newRow("horizontal, editor artwork") << false << false;
        QTest::newRow("vertical, editor artwork") << true << false;
        QTest::newRow("horizontal, game look") << false << true;
        QTest::newRow("vertical, game look") << true << true;
    }

    void pagesAreTheViewsScreens_data() { looksAndDirections_data(); }
    void pagesAreTheViewsScreens()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, gameLook);
        Scene scene;
        QVERIFY(scene.Start(vertical, gameLook));
        const AreaPicture &picture = scene.editor->Area();
        QCOMPARE(picture.Image.size(), AreaCells(vertical) * 16);
        for (int page = 0; page < AreaPages(vertical); ++page)
            QVERIFY2(PageOf(picture, page) == ScreenAt(*scene.editor, page),
                     qPrintable(QStringLiteral("page %1").arg(page)));
    }

    /** An object moved inside page 2 redraws that page and no far one; the rest stays valid. */
    void anEditRedrawsOnlyItsPage_data() { looksAndDirections_data(); }
    void anEditRedrawsOnlyItsPage()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, gameLook);
        Scene scene;
        QVERIFY(scene.Start(vertical, gameLook));
        Editor &editor = *scene.editor;
        // Page 2's first object: type 01 at column 2, row 1 (the load sorts objects by page).
        const QPoint cell = vertical ? QPoint(2, 31) : QPoint(34, 1);
        int index = 0;
        for (int i = 1; i <= editor.Document().ObjectCount(); ++i) {
            const AreaObject &o = editor.Document().Objects[std::size_t(i)];
            if (QPoint(o.X, o.Y) == cell)
                index = i;
        }
        QVERIFY(index > 0);
        editor.Area();  // drawn as the window would show it, before the edit
        QVERIFY(editor.Edit(QStringLiteral("Move"), [&](EditorState &s) {
            AreaObject &o = s.Document.Objects[std::size_t(index)];
            (vertical ? o.Y : o.X) += 1;
        }));
        // Page 2 and at most the pages its box or the game's map reach next to it.
        const QList<int> redrawn = editor.Area().LastRedrawnPages;
        QVERIFY2(redrawn.contains(2) && redrawn.size() <= 3 && redrawn.first() >= 1 &&
                     redrawn.last() <= 3,
                 qPrintable(
                     QStringLiteral("%1 pages, from %2").arg(redrawn.size()).arg(redrawn.first())));
        QVERIFY(editor.Area().Image == FreshPicture(editor));
        // Selecting and scrolling draw nothing again.
        editor.State().View.SelectedObject = 3;
        editor.State().View.ScrollX = vertical ? 0 : 40;
        editor.Redraw();
        QVERIFY(editor.Area().LastRedrawnPages.isEmpty());
        // An option redraws every page.
        ViewOptions options = editor.State().View.Options;
        options.PageView = 0;
        editor.SetOptions(options);
        QCOMPARE(editor.Area().LastRedrawnPages.size(), AreaPages(vertical));
        QVERIFY(editor.Area().Image == FreshPicture(editor));
        // Asked for the cells in sight, only their pages are drawn; the others when asked for.
        options.PageView = 1;
        editor.SetOptions(options);
        const QRect firstScreen(0, 0, kScreenColumns, kScreenRows);
        QCOMPARE(editor.Area(firstScreen).LastRedrawnPages, QList<int>{0});
        QCOMPARE(editor.Area(firstScreen).LastRedrawnPages, QList<int>{});
        QCOMPARE(editor.Area().LastRedrawnPages.size(), AreaPages(vertical) - 1);
        QVERIFY(editor.Area().Image == FreshPicture(editor));
    }

    /** Any mix of edits, undo and header changes leaves the kept picture equal to a fresh one. */
    void keptPictureMatchesAFreshOne_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("gameLook");
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 3; ++seed) {
            QTest::addRow("horizontal, editor artwork, seed %u", seed) << false << false << seed;
            QTest::addRow("vertical, game look, seed %u", seed) << true << true << seed;
        }
    }
    void keptPictureMatchesAFreshOne()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, gameLook);
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        Scene scene;
        QVERIFY(scene.Start(vertical, gameLook));
        Editor &editor = *scene.editor;
        const int pads[] = {Qt::Key_2, Qt::Key_4, Qt::Key_6, Qt::Key_8, Qt::Key_Plus};
        for (int step = 0; step < 40; ++step) {
            switch (rng.bounded(5)) {
            case 0:
                editor.State().View.EditTarget = int(rng.bounded(2));
                editor.State().View.SelectedObject = 1 + int(rng.bounded(37));
                editor.State().View.SelectedEnemy = 1 + int(rng.bounded(4));
                PressKey(editor, pads[rng.bounded(5)], Qt::KeypadModifier);
                break;
            case 1:
                editor.Edit(QStringLiteral("Jump"), [&](EditorState &s) {
                    AreaObject &o = s.Document.Objects[1 + rng.bounded(37)];
                    (vertical ? o.Y : o.X) = int(rng.bounded(60));
                });
                break;
            case 2: editor.FlipHeaderBit(2 + int(rng.bounded(6))); break;
            case 3: editor.Undo(); break;
            default: {  // the window's M key: object marks on or off
                ViewOptions options = editor.State().View.Options;
                options.ObjectMarks = options.ObjectMarks ? 0 : 1;
                editor.SetOptions(options);
            }
            }
            QVERIFY2(editor.Area().Image == FreshPicture(editor),
                     qPrintable(QStringLiteral("step %1").arg(step)));
        }
    }
};

QTEST_MAIN(TestAreaPicture)
#include "test_area_picture.moc"
