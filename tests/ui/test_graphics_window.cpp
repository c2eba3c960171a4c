// The Graphics window as the window runs it: a pixel drawn and a block's tile changed show in the
// level view while it is open, undo takes them back, Cancel restores the view, OK writes exactly
// the changed bytes, and a unit other worlds draw with too is asked about first.

#include "../view/game_graphics_fixture.h"
#include "core/graphics/chr_unit.h"
#include "game_data_fixture.h"
#include "main_window_fixture.h"
#include "ui/gamedata/picture_surface.h"
#include "ui/graphics/graphics_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

constexpr int kTileZoom = 4;
constexpr int kBlockZoom = 2;
constexpr int kBlankTile = 5;
constexpr int kFullTile = 6;
constexpr int kChecksTile = 7;
constexpr int kSkyBlock = 0x40;

QList<qint64> Differences(const QByteArray &a, const QByteArray &b)
{
    QList<qint64> offsets;
    for (qint64 at = 0; at < qMin(a.size(), b.size()); ++at)
        if (a[at] != b[at])
            offsets << at;
    return offsets;
}

void Click(QWidget *widget, QPoint pixel)
{
    SendMouse(widget, QEvent::MouseButtonPress, pixel, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, pixel, Qt::LeftButton, Qt::NoButton);
}

/** The surface pixel of sheet pixel (x, y) of tile \a tile. */
QPoint TileSheetPixel(int tile, int x, int y)
{
    return {kTileZoom * (8 * (tile % 16) + x) + 1, kTileZoom * (8 * (tile / 16) + y) + 1};
}

QPoint BlockSheetPixel(int block)
{
    return {kBlockZoom * 16 * (block % 16) + 4, kBlockZoom * 16 * (block / 16) + 4};
}

/**
 * An image the game look draws in which every block shows the blank tile in all four corners,
 * and one full tile beside it: every cell of the view, sky included, shows the backdrop until a
 * pixel of the blank tile or a tile of a block changes. \a sharedUnit: worlds 1 and 2 draw with
 * the same background units.
 */
GraphicsImage BlankBlocksImage(bool sharedUnit)
{
    GraphicsImage graphics;
    for (int id = 0; id < 256; ++id)
        graphics.Quad(id, {kBlankTile, kBlankTile, kBlankTile, kBlankTile});
    for (int w = 0; w < kGameWorlds; ++w) {
        graphics.BackgroundTile(w, kBlankTile, kEmpty);
        graphics.BackgroundTile(w, kFullTile, kFull);
        graphics.BackgroundTile(w, kChecksTile, kChecks);
    }
    if (sharedUnit)
        graphics.Put(0x1FE17 + 1, {0x20});  // world 2 takes world 1's units
    return graphics;
}

struct Fixture : WindowFixture {
    GraphicsImage graphics;
    explicit Fixture(const GraphicsImage &image) : WindowFixture(image.image), graphics(image) {}
    bool StartOnGraphics()
    {
        return graphics.WriteWithMapTables(romPath) && Start() &&
               window->GetEditor().GameLookNote().isEmpty() &&
               window->GetEditor().View().DrawnInGameLook;
    }
    void Run(QList<std::function<int(QDialog &)>> handlers)
    {
        prompts.DialogHandlers = std::move(handlers);
        QAction *action = Entry("graphics");
        QVERIFY(action && action->isEnabled());
        action->trigger();
    }
    const QImage &View() const { return window->GetEditor().View().Image; }
};

/** What one session of the window did, seen from outside. */
struct Session {
    int Unit = -1;
    bool PixelShown = false;
    bool UndoShown = false;
    bool BlockShown = false;
    QString FirstUse;
    QImage WhileOpen;
};

/**
 * Draws pixel (0, 0) of the blank tile in colour 3, undoes and redoes it, then sets the sky
 * block's top-left tile to the full tile, recording what the level view showed at each step.
 */
int DrawAndChangeABlock(QDialog &dialog, Fixture &f, Session &session, const QString &button)
{
    auto &window = static_cast<GraphicsWindow &>(dialog);
    dialog.show();
    session.Unit = window.Unit();
    auto *tiles = Child<PictureSurface>(dialog, QStringLiteral("tiles"));
    const QImage before = f.View();
    Child<QToolButton>(dialog, QStringLiteral("colour3"))->click();
    Click(tiles, TileSheetPixel(kBlankTile, 0, 0));
    const QImage drawn = f.View();
    session.PixelShown = drawn != before;
    window.UndoStack().undo();
    session.UndoShown = f.View() == before;
    window.UndoStack().redo();
    session.UndoShown = session.UndoShown && f.View() == drawn;

    Click(Child<PictureSurface>(dialog, QStringLiteral("blocks")), BlockSheetPixel(kSkyBlock));
    session.FirstUse = Child<QListWidget>(dialog, QStringLiteral("uses"))->item(0)->text();
    Child<QToolButton>(dialog, QStringLiteral("corner0"))->click();
    Click(tiles, TileSheetPixel(kFullTile, 3, 3));
    session.BlockShown = f.View() != drawn;
    session.WhileOpen = f.View();
    Child<QPushButton>(dialog, button)->click();
    return dialog.result();
}

}  // namespace

class TestGraphicsWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editsShowLiveAndOkWritesOnlyThem_data();
    void editsShowLiveAndOkWritesOnlyThem();
    void aSharedUnitIsAskedAboutBeforeOk_data();
    void aSharedUnitIsAskedAboutBeforeOk();
    void aBlockOfAnotherUnitsTileIsRefused();
    void clipboardTilesPasteOrAreRefused_data();
    void clipboardTilesPasteOrAreRefused();
};

void TestGraphicsWindow::editsShowLiveAndOkWritesOnlyThem_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Cancel puts everything back") << QStringLiteral("Cancel");
    QTest::newRow("OK writes the two edits") << QStringLiteral("OK");
}

void TestGraphicsWindow::editsShowLiveAndOkWritesOnlyThem()
{
    QFETCH(QString, button);
    Fixture f(BlankBlocksImage(false));
    QVERIFY(f.StartOnGraphics());
    const QByteArray before = f.RomBytes();
    const QImage viewBefore = f.View();
    Session session;
    f.Run({[&](QDialog &dialog) { return DrawAndChangeABlock(dialog, f, session, button); }});
    QVERIFY(session.PixelShown);
    QVERIFY(session.UndoShown);
    QVERIFY(session.BlockShown);
    // The start area is sky nearly everywhere.
    QVERIFY2(session.FirstUse.startsWith(QStringLiteral("Area 0 (level 0, area 0): ")),
             qPrintable(session.FirstUse));
    if (button == QStringLiteral("Cancel")) {
        QCOMPARE(Differences(before, f.RomBytes()), QList<qint64>());
        QVERIFY(f.View() == viewBefore);
        return;
    }
    // Pixel (0, 0) is bit 7 of both planes of row 0; the block's top-left tile is its first byte.
    const qint64 tile = ChrUnitOffset(session.Unit) + 16 * kBlankTile;
    const qint64 corner =
        GraphicsImage::FixedBank(GraphicsImage::kQuadCpu + 0x100 * (kSkyBlock >> 6));
    QCOMPARE(Differences(before, f.RomBytes()), (QList<qint64>{corner, tile, tile + 8}));
    QCOMPARE(quint8(f.RomBytes()[tile]), quint8(0x80));
    QCOMPARE(quint8(f.RomBytes()[tile + 8]), quint8(0x80));
    QCOMPARE(quint8(f.RomBytes()[corner]), quint8(kFullTile));
    // Read back from the file, the view shows what it showed while the window was open.
    QVERIFY(f.View() == session.WhileOpen);
}

void TestGraphicsWindow::aSharedUnitIsAskedAboutBeforeOk_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes writes") << true;
    QTest::newRow("no reopens the window, Cancel then writes nothing") << false;
}

void TestGraphicsWindow::aSharedUnitIsAskedAboutBeforeOk()
{
    QFETCH(bool, answer);
    Fixture f(BlankBlocksImage(true));
    QVERIFY(f.StartOnGraphics());
    const QByteArray before = f.RomBytes();
    f.prompts.YesNoAnswers = {answer};
    int reopened = 0;
    f.Run({[&](QDialog &dialog) {
               Child<QToolButton>(dialog, QStringLiteral("colour2"))->click();
               Click(Child<PictureSurface>(dialog, QStringLiteral("tiles")),
                     TileSheetPixel(kBlankTile, 1, 1));
               return int(QDialog::Accepted);
           },
           [&](QDialog &dialog) {
               ++reopened;
               // The edit is still there when the window comes back.
               const auto &window = static_cast<GraphicsWindow &>(dialog);
               return window.ChangedOffsets().empty() ? int(QDialog::Accepted)
                                                      : int(QDialog::Rejected);
           }});
    QCOMPARE(f.prompts.YesNoQuestions.size(), 1);
    QVERIFY2(f.prompts.YesNoQuestions[0].contains(QStringLiteral("worlds 1 and 2")),
             qPrintable(f.prompts.YesNoQuestions[0]));
    QCOMPARE(reopened, answer ? 0 : 1);
    QCOMPARE(Differences(before, f.RomBytes()).size(), answer ? 1 : 0);
}

void TestGraphicsWindow::aBlockOfAnotherUnitsTileIsRefused()
{
    Fixture f(BlankBlocksImage(false));
    QVERIFY(f.StartOnGraphics());
    const QByteArray before = f.RomBytes();
    QString note;
    f.Run({[&](QDialog &dialog) {
        auto &window = static_cast<GraphicsWindow &>(dialog);
        window.ShowUnit(0x7E);  // no world's background
        window.SelectBlock(kSkyBlock);
        window.ArmCorner(1);
        Click(Child<PictureSurface>(dialog, QStringLiteral("tiles")), TileSheetPixel(3, 0, 0));
        note = window.Note();
        return int(window.ChangedOffsets().empty() ? QDialog::Accepted : QDialog::Rejected);
    }});
    QVERIFY2(note.contains(QStringLiteral("Unit 7E holds none of world 1's background tiles")),
             qPrintable(note));
    QCOMPARE(Differences(before, f.RomBytes()), QList<qint64>());
}

void TestGraphicsWindow::clipboardTilesPasteOrAreRefused_data()
{
    // What the clipboard holds when the tile is pasted: the window's own copy, the copy's picture
    // alone (as another program hands it back), or a picture of another program.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QString>("refusal");
    QImage wide(16, 8, QImage::Format_RGB32);
    wide.fill(Qt::black);
    QImage foreign(8, 8, QImage::Format_RGB32);
    foreign.fill(qRgb(1, 2, 3));
    QTest::newRow("the window's own copy") << "copy" << QImage() << QString();
    QTest::newRow("the copy's picture alone") << "picture of the copy" << QImage() << QString();
    QTest::newRow("a picture too wide")
        << "picture" << wide << "The picture on the clipboard is 16 x 8 pixels";
    QTest::newRow("a colour the palette lacks") << "picture" << foreign << "has the colour #010203";
}

void TestGraphicsWindow::clipboardTilesPasteOrAreRefused()
{
    QFETCH(QString, source);
    QFETCH(QImage, picture);
    QFETCH(QString, refusal);
    Fixture f(BlankBlocksImage(false));
    QVERIFY(f.StartOnGraphics());
    QByteArray edited;
    QString note;
    int unit = -1;
    f.Run({[&](QDialog &dialog) {
        auto &window = static_cast<GraphicsWindow &>(dialog);
        unit = window.Unit();
        auto *tiles = Child<PictureSurface>(dialog, QStringLiteral("tiles"));
        window.SetTool(TileTool::Pick);  // a click picks a tile and changes nothing
        Click(tiles, TileSheetPixel(kChecksTile, 0, 0));
        window.CopyPickedTile();
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (source == QStringLiteral("picture of the copy"))
            clipboard->setImage(qvariant_cast<QImage>(clipboard->mimeData()->imageData()));
        else if (source == QStringLiteral("picture"))
            clipboard->setImage(picture);
        Click(tiles, TileSheetPixel(kBlankTile, 0, 0));
        window.PastePickedTile();
        edited = window.Image();
        note = window.Note();
        return int(QDialog::Rejected);
    }});
    const qint64 blank = ChrUnitOffset(unit) + 16 * kBlankTile;
    const qint64 checks = ChrUnitOffset(unit) + 16 * kChecksTile;
    if (refusal.isEmpty()) {
        QCOMPARE(edited.mid(blank, 16), edited.mid(checks, 16));
        QCOMPARE(Differences(f.RomBytes(), edited).size() > 0, true);
    } else {
        QVERIFY2(note.contains(refusal), qPrintable(note));
        QCOMPARE(Differences(f.RomBytes(), edited), QList<qint64>());
    }
}

QTEST_MAIN(TestGraphicsWindow)
#include "test_graphics_window.moc"
