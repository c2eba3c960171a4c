// Keys, mouse, header cells and Options menu of the main window, driven through Qt events.

#include "core/editing/status_text.h"
#include "main_window_fixture.h"
#include "ui/common/about_box.h"
#include "ui/editing/header_bit_panel.h"
#include "ui/editing/level_view_widget.h"
#include "ui/editing/status_panel.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>

// Registers ViewOptions with the meta-type system so it can be a QTest data column. The QCOMPARE
// calls on it rely on its equality operator.
Q_DECLARE_METATYPE(reshaper::ViewOptions)

using namespace reshaper;
using namespace reshaper::testing;

class TestMainWindowInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysReachTheCommands_data();
    void keysReachTheCommands();
    void keysComeBeforeTheControls();
    void f1OpensTheAboutBoxOnce();
    void aboutBoxFitsTheScreen();
    void pressAndDragOnTheView_data();
    void pressAndDragOnTheView();
    void zoomKeepsPictureCoordinates();
    void headerCellClick();
    void headerCellPressReleasedElsewhere();
    void levelColourCellsRecolour();
    void optionsMenu_data();
    void optionsMenu();
    void optionKeysFlipTheCheckMarks();
    void optionAndAreaKeys_data();
    void optionAndAreaKeys();
    void groundViewKeyCycles();
};

// Each row gives a key, its modifiers, the position line expected afterwards and the horizontal
// scroll. Keypad 6 moves object 1 right, and plain 6 does nothing. Right scrolls by 1 and
// Shift+Right by 16, while Down without the keypad selects the door at 08,08.
void TestMainWindowInput::keysReachTheCommands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("objectPosition");
    QTest::addColumn<int>("scrollX");

    // The modifiers are kept as int because the column type is int; the test casts them back to
    // Qt::KeyboardModifiers.
    const int pad = int(Qt::KeypadModifier);
    QTest::newRow("keypad 6") << int(Qt::Key_6) << pad << QStringLiteral("X:04   Y:05   Z:00") << 0;
    // Shift with keypad 2 arrives as Key_Down plus the keypad modifier, and must still move the
    // object from Y 05 to 06.
    QTest::newRow("Shift+keypad 2 (cursor code)")
        << int(Qt::Key_Down) << (pad | int(Qt::ShiftModifier))
        << QStringLiteral("X:03   Y:06   Z:00") << 0;
    QTest::newRow("main key 6 is no command")
        << int(Qt::Key_6) << 0 << QStringLiteral("X:03   Y:05   Z:00") << 0;
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << QStringLiteral("X:03   Y:05   Z:00") << 1;
    QTest::newRow("Shift+Right") << int(Qt::Key_Right) << int(Qt::ShiftModifier)
                                 << QStringLiteral("X:03   Y:05   Z:00") << 16;
    QTest::newRow("Down selects the door")
        << int(Qt::Key_Down) << 0 << QStringLiteral("X:08   Y:08   Z:00") << 0;
}

void TestMainWindowInput::keysReachTheCommands()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, objectPosition);
    QFETCH(int, scrollX);
    WindowFixture f;
    QVERIFY(f.Start());
    QTest::keyClick(f.window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.window->Status()->Texts().ObjectPosition, objectPosition);
    QCOMPARE(f.State().View.ScrollX, scrollX);
}

// Keys sent to the Reload and Save buttons must reach the window's commands and not the buttons.
// Keypad 6 moves object 1, and Space switches the edit target to enemies. The unchanged file
// proves that nothing was saved, and a single offered path, from start-up, proves that nothing was
// reloaded.
void TestMainWindowInput::keysComeBeforeTheControls()
{
    WindowFixture f;
    QVERIFY(f.Start());
    const QByteArray before = f.RomBytes();
    QTest::keyClick(f.window->ReloadButton(), Qt::Key_6, Qt::KeypadModifier);
    QTest::keyClick(f.window->SaveButton(), Qt::Key_Space);  // switches mode; presses no button
    QCOMPARE(f.State().View.EditTarget, 1);
    QVERIFY(f.window->Status()->EnemySectionVisible());
    QCOMPARE(f.window->Status()->Texts().EnemyNumber, QStringLiteral("Enemy #001"));
    QCOMPARE(f.RomBytes(), before);
    QCOMPARE(f.State().Document.Objects[1].X, 4);
    QCOMPARE(f.prompts.RomPathAnswers.size(), 0);
    QCOMPARE(f.prompts.OfferedPaths.size(), 1);  // no Reload either
}

// The window is shown and made active because F1 is a menu shortcut. A single press must raise the
// About count by exactly one, and the menu entry adds one more.
void TestMainWindowInput::f1OpensTheAboutBoxOnce()
{
    WindowFixture f;
    QVERIFY(f.Start());
    f.window->show();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    QCOMPARE(f.prompts.AboutBoxes, 1);
    f.Entry("about")->trigger();
    QCOMPARE(f.prompts.AboutBoxes, 2);
}

// Builds the About box straight from the window's key list, lays it out, and requires it to be no
// taller than the available screen area.
void TestMainWindowInput::aboutBoxFitsTheScreen()
{
    // The key list is taller than the screen: the box keeps its OK button on the screen.
    WindowFixture f;
    QVERIFY(f.Start());
    AboutBox box(f.window->KeyList(), f.window.get());
    box.adjustSize();
    const QRect screen = f.window->screen()->availableGeometry();
    QVERIFY2(box.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(box.height()).arg(screen.height())));
    const auto *keys = box.findChild<QScrollArea *>(QStringLiteral("keys"));
    QVERIFY(keys && keys->widget());
    // The key list is shown in a scroll area named "keys", which holds two labels for each entry
    // in the list.
    QCOMPARE(keys->widget()->findChildren<QLabel *>().size(), 2 * f.window->KeyList().size());
}

// Each row gives a press tile, the mouse button, the tile the mouse moves to, the expected edit
// target, the status line and where object 1 ends up. Pressing on tile 12,10 picks an enemy, so
// that drag moves the enemy to 0D,0A in hex while object 1 stays at 3,5.
void TestMainWindowInput::pressAndDragOnTheView_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QPoint>("objectOne");

    QTest::newRow("left drag moves the block")
        << QPoint(3, 5) << int(Qt::LeftButton) << QPoint(5, 7) << 0
        << QStringLiteral("X:05   Y:07   Z:00") << QPoint(5, 7);
    QTest::newRow("right drag selects, moves nothing")
        << QPoint(3, 5) << int(Qt::RightButton) << QPoint(5, 7) << 0
        << QStringLiteral("X:03   Y:05   Z:00") << QPoint(3, 5);
    QTest::newRow("enemy press switches to enemies")
        << QPoint(12, 10) << int(Qt::LeftButton) << QPoint(13, 10) << 1
        << QStringLiteral("X:0D   Y:0A") << QPoint(3, 5);
}

void TestMainWindowInput::pressAndDragOnTheView()
{
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(QPoint, moveTo);
    QFETCH(int, target);
    QFETCH(QString, line);
    QFETCH(QPoint, objectOne);
    WindowFixture f;
    QVERIFY(f.Start());
    LevelViewWidget *view = f.window->ViewArea();
    const auto b = Qt::MouseButton(button);
    // TilePixel turns tile coordinates into view pixels. The move event carries the held button in
    // its buttons, so the view treats it as a drag.
    SendMouse(view, QEvent::MouseButtonPress, TilePixel(press.x(), press.y()), b, b);
    SendMouse(view, QEvent::MouseMove, TilePixel(moveTo.x(), moveTo.y()), Qt::NoButton, b);
    QCOMPARE(f.State().View.EditTarget, target);
    const StatusTexts &t = f.window->Status()->Texts();
    QCOMPARE(target == 0 ? t.ObjectPosition : t.EnemyPosition, line);
    const AreaObject &o = f.State().Document.Objects[1];
    QCOMPARE(QPoint(o.X, o.Y), objectOne);
}

// At zoom 3 the press point is scaled by 3, and it must still land on enemy 1, so clicks map back
// to picture coordinates. One Ctrl+wheel notch down (delta -120) zooms from 3 to 2 and moves the
// check to zoom-2, while a plain wheel leaves the zoom alone.
void TestMainWindowInput::zoomKeepsPictureCoordinates()
{
    WindowFixture f;
    QVERIFY(f.Start());
    LevelViewWidget *view = f.window->ViewArea();
    f.Entry("zoom-3")->trigger();
    QCOMPARE(view->Zoom(), 3);
    SendMouse(view, QEvent::MouseButtonPress, TilePixel(12, 10, 3), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(f.State().View.EditTarget, 1);
    QCOMPARE(f.State().View.SelectedEnemy, 1);

    QWheelEvent down(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &down);
    QCOMPARE(view->Zoom(), 2);
    QVERIFY(f.Entry("zoom-2")->isChecked());
    QWheelEvent plain(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &plain);
    QCOMPARE(view->Zoom(), 2);
}

// A press inside cell 22 shows the pressed colour. The release flips the bit, which changes the
// object set, recolours the cell as set, updates the bit text and marks the area as changed.
void TestMainWindowInput::headerCellClick()
{
    WindowFixture f;
    QVERIFY(f.Start());
    HeaderBitPanel *panel = f.window->HeaderPanel();
    HeaderCell *cell = panel->Cell(22);  // object set 0 -> 2
    QTest::mousePress(cell, Qt::LeftButton);
    QCOMPARE(cell->Colour(), PanelColours::PressedCell);
    QTest::mouseRelease(cell, Qt::LeftButton);
    QCOMPARE(ObjectSet(f.State().Document), 2);
    QCOMPARE(cell->Colour(), PanelColours::SetBit);
    QCOMPARE(panel->BitText(), HeaderBitText(f.State().Document.HeaderBits));
    QVERIFY(f.window->GetEditor().HasUnsavedChanges());
    QVERIFY(f.window->isWindowModified());
}

void TestMainWindowInput::headerCellPressReleasedElsewhere()
{
    WindowFixture f;
    QVERIFY(f.Start());
    HeaderCell *cell = f.window->HeaderPanel()->Cell(5);
    const HeaderBitArray before = f.State().Document.HeaderBits;
    QTest::mousePress(cell, Qt::LeftButton);
    // The release at (-30, 40) lies outside the cell, which cancels the press: the bits stay the
    // same, the cell shows as clear again and nothing counts as changed.
    QTest::mouseRelease(cell, Qt::LeftButton, {}, QPoint(-30, 40));
    QCOMPARE(f.State().Document.HeaderBits, before);
    QCOMPARE(cell->Colour(), PanelColours::ClearBit);
    QVERIFY(!f.window->GetEditor().HasUnsavedChanges());
}

// Fills each of the seven level palettes with its own byte, 0x11 + set, so a change of colour set
// shows in the object sheet. The image is written before Start so start-up reads it.
void TestMainWindowInput::levelColourCellsRecolour()
{
    WindowFixture f;
    // Distinct palettes per level colour set, so that a set change shows in the sheet.
    TestImage image = WindowTestImage();
    for (int set = 0; set < 7; ++set)
        image.LevelPalettes[0][std::size_t(set)].fill(std::uint8_t(0x11 + set));
    QVERIFY(image.Write(f.romPath).Ok);
    QVERIFY(f.Start());
    // copy() makes a deep copy, so a later redraw of the shared image cannot change the saved
    // reference.
    const QImage sheet = f.window->GetEditor().Sheets().ObjectSheet.copy();
    const QImage view = f.window->GetEditor().View().Image.copy();
    HeaderCell *cell = f.window->HeaderPanel()->Cell(3);
    QTest::mouseClick(cell, Qt::LeftButton);
    QCOMPARE(LevelColourSet(f.State().Document), 2);
    QVERIFY(f.window->GetEditor().Sheets().ObjectSheet != sheet);
    // A second click on cell 3 flips the bit back. The sheet and the view picture must then match
    // their start-up pictures again.
    QTest::mouseClick(cell, Qt::LeftButton);
    QCOMPARE(f.window->GetEditor().Sheets().ObjectSheet, sheet);
    QCOMPARE(f.window->GetEditor().View().Image, view);
}

// Each row names one menu entry and gives the options expected after triggering it once from the
// default ViewOptions. with copies those defaults and applies a single change, so every row
// differs from the start in one field only.
void TestMainWindowInput::optionsMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<ViewOptions>("expected");
    const ViewOptions start;
    const auto with = [&](auto change) {
        ViewOptions o = start;
        change(o);
        return o;
    };
    QTest::newRow("no ground") << QStringLiteral("NoGround")
                               << with([](ViewOptions &o) { o.GroundView = 0; });
    QTest::newRow("ground behind")
        << QStringLiteral("GroundBehindObjects") << with([](ViewOptions &o) { o.GroundView = 2; });
    QTest::newRow("page separators on")
        << QStringLiteral("PageSeparatorsOn") << with([](ViewOptions &o) { o.PageView = 1; });
    QTest::newRow("object marks on")
        << QStringLiteral("ObjectMarksOn") << with([](ViewOptions &o) { o.ObjectMarks = 1; });
    QTest::newRow("pointers follow doors")
        << QStringLiteral("PointersFollowDoors")
        << with([](ViewOptions &o) { o.PointersFollowDoors = false; });
    QTest::newRow("pointers as objects")
        << QStringLiteral("ShowPointersAsObjects")
        << with([](ViewOptions &o) { o.ShowPointersAsObjects = true; });
    QTest::newRow("level numbers")
        << QStringLiteral("ShowLevelNumbers")
        << with([](ViewOptions &o) { o.ShowLevelNumbersInLevelAreaFormat = true; });
}

// Triggers the row's entry and compares the whole ViewOptions, so any side effect on another field
// fails. The three checkable entries' marks must follow the new values.
void TestMainWindowInput::optionsMenu()
{
    QFETCH(QString, entry);
    QFETCH(ViewOptions, expected);
    WindowFixture f;
    QVERIFY(f.Start());
    const QHash<QString, QAction *> actions = {
        {QStringLiteral("NoGround"), f.Entry("no-ground")},
        {QStringLiteral("GroundBehindObjects"), f.Entry("ground-behind-objects")},
        {QStringLiteral("PageSeparatorsOn"), f.Entry("page-separators-on")},
        {QStringLiteral("ObjectMarksOn"), f.Entry("object-marks-on")},
        {QStringLiteral("PointersFollowDoors"), f.Entry("pointers-follow-doors")},
        {QStringLiteral("ShowPointersAsObjects"), f.Entry("show-pointers-as-objects")},
        {QStringLiteral("ShowLevelNumbers"), f.Entry("show-level-numbers")},
    };
    const QImage before = f.window->GetEditor().View().Image.copy();
    actions.value(entry)->trigger();
    QCOMPARE(f.State().View.Options, expected);
    QCOMPARE(f.Entry("pointers-follow-doors")->isChecked(), expected.PointersFollowDoors);
    QCOMPARE(f.Entry("show-pointers-as-objects")->isChecked(), expected.ShowPointersAsObjects);
    QCOMPARE(f.Entry("show-level-numbers")->isChecked(),
             expected.ShowLevelNumbersInLevelAreaFormat);
    if (expected.PageView)  // shown at once, not only at the next mouse movement
        QVERIFY(f.window->GetEditor().View().Image != before);
}

// F clears pointers-follow-doors and O checks pointers-as-objects. The second Down then goes past
// the door to its pointer, which now shows as an object of type 25. Triggering the menu entry
// turns following back on.
void TestMainWindowInput::optionKeysFlipTheCheckMarks()
{
    WindowFixture f;
    QVERIFY(f.Start());
    QTest::keyClick(f.window.get(), Qt::Key_F);
    QVERIFY(!f.Entry("pointers-follow-doors")->isChecked());
    QTest::keyClick(f.window.get(), Qt::Key_O);
    QVERIFY(f.Entry("show-pointers-as-objects")->isChecked());
    QTest::keyClick(f.window.get(), Qt::Key_Down);
    QTest::keyClick(f.window.get(), Qt::Key_Down);  // the door's pointer, shown as an object now
    QCOMPARE(f.window->Status()->Texts().ObjectType, QStringLiteral("Object type: 25"));
    f.Entry("pointers-follow-doors")->trigger();
    QVERIFY(f.State().View.Options.PointersFollowDoors);
}

// Each row moves to a start area, sends one key, and expects the options, the area and the number
// of About boxes. Shifted P, keypad 0 and Page Down do nothing. Page Down from 209 and Page Up
// from 0 leave the area unchanged.
void TestMainWindowInput::optionAndAreaKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("area");
    QTest::addColumn<ViewOptions>("expectedOptions");
    QTest::addColumn<int>("expectedArea");
    QTest::addColumn<int>("aboutBoxes");

    const int pad = int(Qt::KeypadModifier), shift = int(Qt::ShiftModifier);
    const ViewOptions start;  // ground above objects, pointers follow doors
    const auto with = [&](auto change) {
        ViewOptions o = start;
        change(o);
        return o;
    };
    QTest::newRow("keypad 0: above objects to behind objects")
        << int(Qt::Key_0) << pad << 5 << with([](ViewOptions &o) { o.GroundView = 2; }) << 5 << 0;
    QTest::newRow("P: page separators")
        << int(Qt::Key_P) << 0 << 5 << with([](ViewOptions &o) { o.PageView = 1; }) << 5 << 0;
    QTest::newRow("S: guide lines")
        << int(Qt::Key_S) << 0 << 5 << with([](ViewOptions &o) { o.GuideLines = 1; }) << 5 << 0;
    QTest::newRow("O: pointers as objects")
        << int(Qt::Key_O) << 0 << 5 << with([](ViewOptions &o) { o.ShowPointersAsObjects = true; })
        << 5 << 0;
    QTest::newRow("M: object marks")
        << int(Qt::Key_M) << 0 << 5 << with([](ViewOptions &o) { o.ObjectMarks = 1; }) << 5 << 0;
    QTest::newRow("F: pointers follow doors")
        << int(Qt::Key_F) << 0 << 5 << with([](ViewOptions &o) { o.PointersFollowDoors = false; })
        << 5 << 0;
    QTest::newRow("Shift+P is no command") << int(Qt::Key_P) << shift << 5 << start << 5 << 0;
    QTest::newRow("Shift+keypad 0 is no command")
        << int(Qt::Key_0) << (pad | shift) << 5 << start << 5 << 0;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 5 << start << 6 << 0;
    QTest::newRow("Page Down on 209 does nothing")
        << int(Qt::Key_PageDown) << 0 << 209 << start << 209 << 0;
    QTest::newRow("Shift+Page Down does nothing")
        << int(Qt::Key_PageDown) << shift << 5 << start << 5 << 0;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 5 << start << 4 << 0;
    QTest::newRow("Page Up on 0 does nothing")
        << int(Qt::Key_PageUp) << 0 << 0 << start << 0 << 0;
    QTest::newRow("F1 opens the About box") << int(Qt::Key_F1) << 0 << 5 << start << 5 << 1;
}

void TestMainWindowInput::optionAndAreaKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, area);
    QFETCH(ViewOptions, expectedOptions);
    QFETCH(int, expectedArea);
    QFETCH(int, aboutBoxes);
    WindowFixture f;
    QVERIFY(f.Start());
    f.window->show();
    f.window->activateWindow();
    // The window is shown and made active so that the F1 row can reach the menu shortcut.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));  // F1 is the menu's shortcut
    // ChangeArea sets the start area directly, without a key, so that only the row's key is under
    // test.
    f.window->ChangeArea(area);
    QCOMPARE(f.State().Index, area);
    QTest::keyClick(f.window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.State().View.Options, expectedOptions);
    QCOMPARE(f.State().Index, expectedArea);
    QCOMPARE(f.prompts.AboutBoxes, aboutBoxes);
}

// Starts from no ground (0). Each keypad-0 press steps through 1, 2 and back to 0, and after each
// step exactly one entry of the Ground view submenu is checked.
void TestMainWindowInput::groundViewKeyCycles()
{
    WindowFixture f;
    QVERIFY(f.Start());
    f.Entry("no-ground")->trigger();
    for (const int expected : {1, 2, 0}) {
        QTest::keyClick(f.window.get(), Qt::Key_0, Qt::KeypadModifier);
        QCOMPARE(f.State().View.Options.GroundView, expected);
        // The Ground view submenu shows where the key left it.
        QCOMPARE(f.Entry("no-ground")->isChecked(), expected == 0);
        QCOMPARE(f.Entry("ground-above-objects")->isChecked(), expected == 1);
        QCOMPARE(f.Entry("ground-behind-objects")->isChecked(), expected == 2);
    }
}

QTEST_MAIN(TestMainWindowInput)
#include "test_main_window_input.moc"
