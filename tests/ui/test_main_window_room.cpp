// What makes the main window livable: it fits the screen at every zoom and shrinks again, names
// the area in its caption and status bar, shows the header fields' values, and takes the main
// keyboard's equivalents of the keypad.

#include "main_window_fixture.h"
#include "ui/editing/header_bit_panel.h"
#include "ui/editing/level_view_widget.h"
#include "ui/main/window_fit.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

// Tests the window's layout and labels on a fixed 1280 by 1024 screen. FittedViewArea's arithmetic
// is checked with worked sizes. The window must stay inside the screen at zoom 2 and 3 and keep
// its 1x size. The tests also cover the area names in the caption and status bar, the header
// panel's field values, and main-keyboard keys that edit the selected object. main() replaces
// QTEST_MAIN to write an offscreen screen config and set QT_QPA_PLATFORM before QApplication is
// built, since the screen size is fixed only then.
class TestMainWindowRoom : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fittedViewArea_data();
    void fittedViewArea();
    void windowFitsTheScreenAtEveryZoom();
    void captionAndStatusBarNameTheArea();
    void headerPanelShowsFieldValues();
    void mainKeyboardKeysReachTheCommands_data();
    void mainKeyboardKeysReachTheCommands();
};

void TestMainWindowRoom::fittedViewArea_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("area");
    // The rest of the window takes 500 x 100 beside and around the view; scroll bars are 15.
    QTest::newRow("fits: the whole view")
        << QSize(544, 544) << QSize(1044, 644) << QSize(1280, 1024) << QSize(544, 544);
    // The window is 36 wider than the screen, so the width is cut from 816 to 780. The horizontal
    // bar adds 15 to the height (831), and the window at 931 still fits in 1024.
    QTest::newRow("too wide: cut, with room for the bar below")
        << QSize(816, 816) << QSize(1316, 916) << QSize(1280, 1024) << QSize(780, 831);
    // With the bar the window would be 931, over 920, so the height is cut to 920 - 100 = 820.
    QTest::newRow("too wide, and the bar makes it too high")
        << QSize(816, 816) << QSize(1316, 916) << QSize(1280, 920) << QSize(780, 820);
    // The height is cut to 600 - 100 = 500, and the vertical bar adds 15 to the width: 544 + 15 =
    // 559.
    QTest::newRow("too high: cut, with room for the bar beside")
        << QSize(544, 544) << QSize(1044, 644) << QSize(1280, 600) << QSize(559, 500);
    // The width is 800 - 500 = 300 and the height 600 - 100 = 500.
    QTest::newRow("both") << QSize(816, 816) << QSize(1316, 916) << QSize(800, 600)
                          << QSize(300, 500);
    // The screen leaves no room at all, yet the result stays at 272 by 272, the 1x view size of
    // the last row.
    QTest::newRow("a small screen still shows the view at 1x")
        << QSize(816, 816) << QSize(1316, 916) << QSize(400, 100) << QSize(272, 272);
    QTest::newRow("at 1x the whole view, whatever the screen")
        << QSize(272, 272) << QSize(772, 372) << QSize(640, 480) << QSize(272, 272);
}

void TestMainWindowRoom::fittedViewArea()
{
    QFETCH(QSize, view);
    QFETCH(QSize, window);
    QFETCH(QSize, room);
    QFETCH(QSize, area);
    // The rows assume scroll bars 15 thick.
    QCOMPARE(FittedViewArea(view, window, room, 15), area);
}

void TestMainWindowRoom::windowFitsTheScreenAtEveryZoom()
{
    WindowFixture f;
    QVERIFY(f.Start());
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const QRect available = f.window->screen()->availableGeometry();
    // Confirms main's screen config took effect; the fit checks mean nothing on another screen
    // size.
    QCOMPARE(available.size(), QSize(1280, 1024));
    const QSize atOne = f.window->size();
    LevelViewWidget *view = f.window->ViewArea();
    // The view fills the window's middle: several screens of the area at 1x.
    QVERIFY(view->viewport()->width() > 2 * 272);
    for (int zoom : {2, 3}) {
        f.window->Action(QStringLiteral("zoom-%1").arg(zoom))->trigger();
        // The whole frame, title bar included, must lie inside the available geometry.
        QVERIFY2(available.contains(f.window->frameGeometry()),
                 qPrintable(QStringLiteral("zoom %1: %2x%3 in %4x%5")
                                .arg(zoom)
                                .arg(f.window->frameGeometry().width())
                                .arg(f.window->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
        QCOMPARE(view->Zoom(), zoom);
        // Zooming changes what the view shows, not the window.
        QCOMPARE(f.window->size(), atOne);
    }
    // Returning to 1x leaves the window at the size first measured.
    f.Entry("zoom-1")->trigger();
    QCOMPARE(f.window->size(), atOne);
}

void TestMainWindowRoom::captionAndStatusBarNameTheArea()
{
    WindowFixture f;
    QVERIFY(f.Start());
    // The caption names the file first: several editors may be open on different images.
    QCOMPARE(f.window->windowTitle(), QStringLiteral("test.nes - 1-1, beginning: area 00[*]"));
    QCOMPARE(f.window->AreaStatus()->text(), QStringLiteral("1-1, beginning: area 00"));
    // Area 10 is written in hex, 0A, in both the caption and the status bar.
    f.window->ChangeArea(10);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("test.nes - 1-2, main part: area 0A[*]"));
    QCOMPARE(f.window->AreaStatus()->text(), QStringLiteral("1-2, main part: area 0A"));
    // The sharing label stays empty for this area.
    QVERIFY(f.window->SharingStatus()->text().isEmpty());
}

void TestMainWindowRoom::headerPanelShowsFieldValues()
{
    WindowFixture f;  // area 0: horizontal, 16 pages, object set 0
    QVERIFY(f.Start());
    HeaderBitPanel *panel = f.window->HeaderPanel();
    QCOMPARE(panel->FieldValue(0), QStringLiteral("horizontal"));
    QCOMPARE(panel->FieldValue(16), QStringLiteral("16 pages"));
    QCOMPARE(panel->FieldValue(20), QStringLiteral("0"));
    QCOMPARE(panel->FieldValue(30), QStringLiteral("Normal"));
    QTest::mouseClick(panel->Cell(22), Qt::LeftButton);  // object set 2
    QTest::mouseClick(panel->Cell(16), Qt::LeftButton);  // level length 7: 8 pages
    QCOMPARE(panel->FieldValue(20), QStringLiteral("2"));
    QCOMPARE(panel->FieldValue(16), QStringLiteral("8 pages"));
}

void TestMainWindowRoom::mainKeyboardKeysReachTheCommands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("type");
    // Object 1 of area 0: type 01 at (3, 5).
    QTest::newRow("Alt+Right") << int(Qt::Key_Right) << int(Qt::AltModifier) << 4 << 1;
    QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier) << 2 << 1;
    // The plus and minus rows step the type from 1 to 2 or 0 without moving the object.
    QTest::newRow("+ with Shift, as typed")
        << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << 3 << 2;
    QTest::newRow("-") << int(Qt::Key_Minus) << 0 << 3 << 0;
    QTest::newRow("*") << int(Qt::Key_Asterisk) << int(Qt::ShiftModifier) << 3 << 0x11;
}

void TestMainWindowRoom::mainKeyboardKeysReachTheCommands()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, x);
    QFETCH(int, type);
    WindowFixture f;
    QVERIFY(f.Start());
    // The key goes to the view, the widget that would have keyboard focus.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCoreApplication::sendEvent(f.window->ViewArea(), &press);
    QVERIFY(press.isAccepted());
    QCOMPARE(f.State().Document.Objects[1].X, x);
    QCOMPARE(f.State().Document.Objects[1].Type, type);
    // The view does not scroll, so the arrow keys acted on the object and not on the view.
    QCOMPARE(f.State().View.ScrollX, 0);
}

int main(int argc, char **argv)
{
    // A screen of 1280 x 1024, the size of the screens the window has to fit at every zoom.
    QTemporaryDir dir;
    // The config sits in a temp directory that lasts until main returns, through all the tests.
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1280,
                       "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 1;
    file.close();
    // Has to be set before QApplication is constructed, which is when the platform plugin is
    // chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestMainWindowRoom test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_main_window_room.moc"
