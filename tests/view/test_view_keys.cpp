// The level view's keys and their commands, the view-following rules and the enemy page rule.

#include "core/area/property_tables.h"
#include "core/editing/edit_commands.h"
#include "editing_fixture.h"
#include "view_keys_fixture.h"

#include <QTest>


using namespace reshaper;
using namespace reshaper::testing;

namespace {

// Used as the type of the first object in pointerFollowsDoorByAPage. The object placed after it is
// the one whose following is checked.
constexpr int kDoor = 0x0A;
// The modifiers are kept as plain ints so they fit the int data columns and can be combined with
// |, as in kPad | kShift. Press turns them back into Qt::KeyboardModifiers.
constexpr int kPad = int(Qt::KeypadModifier);
constexpr int kShift = int(Qt::ShiftModifier);

// Built on the first call only, as a function-local static, and then shared by every Press,
// FollowObjectEdge and KeepObjectInView call in these tests.
const PropertyTables &Tables()
{
    static const PropertyTables tables = BuildPropertyTables();
    return tables;
}

// Runs one key through PressKey against the scene's own View and the shared tables. Leaving
// modifiers at 0 means no modifier. The CommandResult reports whether the key was handled and
// whether a redraw is needed.
CommandResult Press(EditScene &s, int key, int modifiers = 0)
{
    return PressKey(s, s.View, Tables(), key, Qt::KeyboardModifiers(modifiers));
}

}  // namespace

// Data-driven Qt tests. Each *_data slot adds named rows under typed columns, and the matching
// test fetches them by column name, so names and types must agree in both.
class TestViewKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scrollKeys_data();
    void scrollKeys();
    void objectKeypad_data();
    void objectKeypad();
    void enemyKeypad_data();
    void enemyKeypad();
    void selectionSteps_data();
    void selectionSteps();
    void commandsWithoutItemsChangeNothing();
    void enemyPageRule_data();
    void enemyPageRule();
    void keepObjectInView_data();
    void keepObjectInView();
    void pointerFollowsDoorByAPage_data();
    void pointerFollowsDoorByAPage();
    void modifierKeysThemselvesDoNothing_data();
    void modifierKeysThemselvesDoNothing();
};

// The rows pin the scroll rules. Horizontal scroll runs 0..240 and vertical scroll 0..241. A plain
// arrow steps 1. Shift steps 16 across (16 to 32) or 15 down (10 to 25), and Ctrl+Shift steps 1.
// Every step is clamped: 230 + 16 stops at 240, and 7 - 15 stops at 0.
void TestViewKeys::scrollKeys_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("redraw");

    // Columns in order: vertical area, starting scroll, key, modifiers, expected scroll, expected
    // redraw. The redraw column is true only where the scroll actually changes.
    QTest::newRow("Shift+Left from 5 stops at 0")
        << false << 5 << int(Qt::Key_Left) << kShift << 0 << true;
    QTest::newRow("Left at 0 does nothing") << false << 0 << int(Qt::Key_Left) << 0 << 0 << false;
    QTest::newRow("Right from 239 reaches 240")
        << false << 239 << int(Qt::Key_Right) << 0 << 240 << true;
    QTest::newRow("Right at 240 does nothing")
        << false << 240 << int(Qt::Key_Right) << 0 << 240 << false;
    QTest::newRow("Shift+Right steps a screen")
        << false << 16 << int(Qt::Key_Right) << kShift << 32 << true;
    QTest::newRow("Shift+Right stops at 240")
        << false << 230 << int(Qt::Key_Right) << kShift << 240 << true;
    QTest::newRow("Ctrl+Shift+Right steps 1")
        << false << 16 << int(Qt::Key_Right) << int(Qt::ShiftModifier | Qt::ControlModifier) << 17
        << true;
    // Only the area's own axis scrolls. Down in a horizontal area is still handled, but it changes
    // nothing and asks for no redraw.
    QTest::newRow("Down in a horizontal area does not scroll")
        << false << 0 << int(Qt::Key_Down) << 0 << 0 << false;
    QTest::newRow("vertical Down from 240 reaches 241")
        << true << 240 << int(Qt::Key_Down) << 0 << 241 << true;
    QTest::newRow("vertical Down at 241 does nothing")
        << true << 241 << int(Qt::Key_Down) << 0 << 241 << false;
    QTest::newRow("vertical Shift+Down steps 15")
        << true << 10 << int(Qt::Key_Down) << kShift << 25 << true;
    QTest::newRow("vertical Shift+Up stops at 0")
        << true << 7 << int(Qt::Key_Up) << kShift << 0 << true;
    // With NumLock off the keypad sends cursor codes, so the keypad flag makes Right read as
    // keypad 6. With no objects there is nothing to move, and the scroll stays put.
    QTest::newRow("keypad Right (NumLock off) is keypad 6, not a scroll")
        << false << 16 << int(Qt::Key_Right) << kPad << 16 << false;
    QTest::newRow("Alt+Right is keypad 6, not a scroll")
        << false << 16 << int(Qt::Key_Right) << int(Qt::AltModifier) << 16 << false;
    QTest::newRow("vertical Alt+Down is keypad 2, not a scroll")
        << true << 16 << int(Qt::Key_Down) << int(Qt::AltModifier) << 16 << false;
}

// Built from a document with no objects, so a key read as a move or a selection step has nothing
// to act on, and only the scroll can change.
void TestViewKeys::scrollKeys()
{
    QFETCH(bool, vertical);
    QFETCH(int, scroll);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    QFETCH(bool, redraw);
    // No objects, so that only the scroll rows can act.
    EditScene s = MakeEditingState(MakeDocument(vertical, {}));
    (vertical ? s.View.ScrollY : s.View.ScrollX) = scroll;
    const CommandResult r = Press(s, key, modifiers);
    QCOMPARE(vertical ? s.View.ScrollY : s.View.ScrollX, expected);
    // The cross axis must stay at 0 for every row.
    QCOMPARE(vertical ? s.View.ScrollX : s.View.ScrollY, 0);
    QCOMPARE(r.Redraw, redraw);
    // Handled is expected even for rows that change nothing, such as Left at 0.
    QVERIFY(r.Handled);
}

// Normal objects in a horizontal area are clamped to rows 0..14 and X 0..255. In a vertical area
// they are clamped to columns 0..15 and Y up to 255. The type wraps at 0..255: + adds 1, -
// subtracts 1, * adds 0x10 (F5 becomes 05) and / subtracts 0x10 (03 becomes F3).
void TestViewKeys::objectKeypad_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<AreaObject>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<AreaObject>("after");

    // Short local names keep each row on one or two lines.
    const int k2 = Qt::Key_2, k4 = Qt::Key_4, k6 = Qt::Key_6, k8 = Qt::Key_8;
    QTest::newRow("keypad 2 moves down")
        << false << Normal(1, 5, 13) << k2 << kPad << Normal(1, 5, 14);
    QTest::newRow("keypad 2 stops at row 14")
        << false << Normal(1, 5, 14) << k2 << kPad << Normal(1, 5, 14);
    QTest::newRow("keypad 4 stops at column 0")
        << false << Normal(1, 0, 3) << k4 << kPad << Normal(1, 0, 3);
    QTest::newRow("keypad 6 stops at 255")
        << false << Normal(1, 255, 3) << k6 << kPad << Normal(1, 255, 3);
    QTest::newRow("keypad 8 moves up") << false << Normal(1, 5, 3) << k8 << kPad << Normal(1, 5, 2);
    // Shift on a NumLock keypad yields the cursor code. With the keypad flag still set it is read
    // as keypad 2, so the object moves down from row 3 to row 4.
    QTest::newRow("Shift+keypad Down (cursor code) is keypad 2")
        << false << Normal(1, 5, 3) << int(Qt::Key_Down) << (kPad | kShift) << Normal(1, 5, 4);
    // Without the keypad flag the main keyboard's 6 moves nothing.
    QTest::newRow("main 6 is not keypad 6")
        << false << Normal(1, 5, 3) << k6 << 0 << Normal(1, 5, 3);
    QTest::newRow("keypad - on 0 gives 255")
        << false << Normal(0, 5, 3) << int(Qt::Key_Minus) << kPad << Normal(255, 5, 3);
    QTest::newRow("keypad * on F5 gives 05")
        << false << Normal(0xF5, 5, 3) << int(Qt::Key_Asterisk) << kPad << Normal(0x05, 5, 3);
    QTest::newRow("keypad / on 03 gives F3")
        << false << Normal(0x03, 5, 3) << int(Qt::Key_Slash) << kPad << Normal(0xF3, 5, 3);
    QTest::newRow("keypad + on FF gives 00")
        << false << Normal(0xFF, 5, 3) << int(Qt::Key_Plus) << kPad << Normal(0x00, 5, 3);
    // The rows' names give the fields of Special: kind, X, Y, then two parameters. Keypad 8 and
    // keypad 2 switch kinds 1 and 0 in place instead of moving them.
    QTest::newRow("special kind 1: keypad 8 gives kind 0 in place")
        << false << Special(1, 32, 4) << k8 << kPad << Special(0, 32, 4);
    QTest::newRow("special kind 0: keypad 2 gives kind 1 in place")
        << false << Special(0, 32, 4) << k2 << kPad << Special(1, 32, 4);
    // A kind 3 special moves a page (16) at a time. From 0xE0 it reaches 0xF0. From 0xF0 a further
    // page would pass 255, and from page 0 keypad 4 would go below 0, so both rows leave it
    // unchanged.
    QTest::newRow("special at E3: keypad 6 gives F3")
        << false << Special(3, 0xE0, 4) << k6 << kPad << Special(3, 0xF0, 4);
    QTest::newRow("special at F3: keypad 6 does nothing")
        << false << Special(3, 0xF0, 4) << k6 << kPad << Special(3, 0xF0, 4);
    QTest::newRow("special in page 0: keypad 4 does nothing")
        << false << Special(5, 0, 4) << k4 << kPad << Special(5, 0, 4);
    QTest::newRow("special kind 5: keypad 2 moves a row")
        << false << Special(5, 16, 4) << k2 << kPad << Special(5, 16, 5);
    // Plain keypad + acts on the first parameter (0x1A to 0x1B). Shift or Ctrl moves the change to
    // the second parameter, where * still adds 0x10 and wraps, so 0xF3 becomes 0x03.
    QTest::newRow("special: keypad + changes the first parameter")
        << false << Special(5, 16, 4, 0x1A, 0x03) << int(Qt::Key_Plus) << kPad
        << Special(5, 16, 4, 0x1B, 0x03);
    QTest::newRow("special: Shift+keypad + changes the second parameter")
        << false << Special(5, 16, 4, 0x1A, 0x03) << int(Qt::Key_Plus) << (kPad | kShift)
        << Special(5, 16, 4, 0x1A, 0x04);
    QTest::newRow("special: Ctrl+keypad * changes the second parameter")
        << false << Special(5, 16, 4, 0x1A, 0xF3) << int(Qt::Key_Asterisk)
        << (kPad | int(Qt::ControlModifier)) << Special(5, 16, 4, 0x1A, 0x03);
    // The main keyboard's equivalents, for keyboards without a keypad.
    const int kAlt = int(Qt::AltModifier);
    QTest::newRow("Alt+Up is keypad 8")
        << false << Normal(1, 5, 3) << int(Qt::Key_Up) << kAlt << Normal(1, 5, 2);
    QTest::newRow("Alt+Down is keypad 2")
        << false << Normal(1, 5, 3) << int(Qt::Key_Down) << kAlt << Normal(1, 5, 4);
    QTest::newRow("Alt+Left is keypad 4")
        << false << Normal(1, 5, 3) << int(Qt::Key_Left) << kAlt << Normal(1, 4, 3);
    QTest::newRow("Alt+Right on a special is keypad 6: a page")
        << false << Special(3, 16, 4) << int(Qt::Key_Right) << kAlt << Special(3, 32, 4);
    QTest::newRow("Up alone selects, it does not move")
        << false << Normal(1, 5, 3) << int(Qt::Key_Up) << 0 << Normal(1, 5, 3);
    QTest::newRow("main - on 0 gives 255")
        << false << Normal(0, 5, 3) << int(Qt::Key_Minus) << 0 << Normal(255, 5, 3);
    // Shift arriving with the main keyboard's + is not read as the second-parameter modifier, so
    // the type rises by 1 (0x10 to 0x11). With *, Shift still raises the first parameter by 0x10.
    QTest::newRow("main + typed with Shift: type + 1, not a second parameter")
        << false << Normal(0x10, 5, 3) << int(Qt::Key_Plus) << kShift << Normal(0x11, 5, 3);
    QTest::newRow("main * typed with Shift: first parameter + 16")
        << false << Special(5, 16, 4, 0x1A, 0x03) << int(Qt::Key_Asterisk) << kShift
        << Special(5, 16, 4, 0x2A, 0x03);
    QTest::newRow("main / with Ctrl: second parameter - 16")
        << false << Special(5, 16, 4, 0x1A, 0x13) << int(Qt::Key_Slash) << int(Qt::ControlModifier)
        << Special(5, 16, 4, 0x1A, 0x03);
    QTest::newRow("main + with Alt: second parameter + 1")
        << false << Special(5, 16, 4, 0x1A, 0x03) << int(Qt::Key_Plus) << kAlt
        << Special(5, 16, 4, 0x1A, 0x04);
    // In a vertical area the limits swap: column 15 and Y 255 are the bounds. A special ignores
    // keypad 4 and steps down one row (40 to 41).
    QTest::newRow("vertical: keypad 6 stops at column 15")
        << true << Normal(1, 15, 40) << k6 << kPad << Normal(1, 15, 40);
    QTest::newRow("vertical: keypad 2 stops at 255")
        << true << Normal(1, 3, 255) << k2 << kPad << Normal(1, 3, 255);
    QTest::newRow("vertical: special ignores keypad 4")
        << true << Special(3, 0, 40) << k4 << kPad << Special(3, 0, 40);
    QTest::newRow("vertical: special moves down")
        << true << Special(3, 0, 40) << k2 << kPad << Special(3, 0, 41);
}

// The area holds just this one object at index 1. Checking entry 0 against a default AreaObject
// shows that the command never writes into slot 0.
void TestViewKeys::objectKeypad()
{
    QFETCH(bool, vertical);
    QFETCH(AreaObject, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(AreaObject, after);
    EditScene s = MakeEditingState(MakeDocument(vertical, {before}));
    Press(s, key, modifiers);
    QCOMPARE(s.Document.Objects[1], after);
    QCOMPARE(s.Document.Objects[0], AreaObject());
}

// A horizontal enemy stops at X 0, Y 0 and row 14. In a vertical area it passes row 14 and column
// 15. Types wrap like object types: - on 0 gives 255, and * and / step by 0x10. The main
// keyboard's + needs no modifier.
void TestViewKeys::enemyKeypad_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<AreaEnemy>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<AreaEnemy>("after");

    QTest::newRow("keypad 4 stops at 0")
        << false << AreaEnemy{1, 0, 5} << int(Qt::Key_4) << kPad << AreaEnemy{1, 0, 5};
    QTest::newRow("keypad 8 stops at 0")
        << false << AreaEnemy{1, 4, 0} << int(Qt::Key_8) << kPad << AreaEnemy{1, 4, 0};
    QTest::newRow("keypad 2 stops at 14")
        << false << AreaEnemy{1, 4, 14} << int(Qt::Key_2) << kPad << AreaEnemy{1, 4, 14};
    QTest::newRow("vertical: keypad 2 passes 14")
        << true << AreaEnemy{1, 4, 14} << int(Qt::Key_2) << kPad << AreaEnemy{1, 4, 15};
    QTest::newRow("vertical: keypad 6 passes column 15")
        << true << AreaEnemy{1, 15, 3} << int(Qt::Key_6) << kPad << AreaEnemy{1, 16, 3};
    QTest::newRow("keypad - on 0 gives 255")
        << false << AreaEnemy{0, 4, 4} << int(Qt::Key_Minus) << kPad << AreaEnemy{255, 4, 4};
    QTest::newRow("keypad * on F5 gives 05")
        << false << AreaEnemy{0xF5, 4, 4} << int(Qt::Key_Asterisk) << kPad << AreaEnemy{0x05, 4, 4};
    QTest::newRow("keypad / on 10 gives 00")
        << false << AreaEnemy{0x10, 4, 4} << int(Qt::Key_Slash) << kPad << AreaEnemy{0x00, 4, 4};
    QTest::newRow("main keyboard: Alt+Right is keypad 6")
        << false << AreaEnemy{1, 4, 4} << int(Qt::Key_Right) << int(Qt::AltModifier)
        << AreaEnemy{1, 5, 4};
    QTest::newRow("main keyboard: + is keypad +")
        << false << AreaEnemy{1, 4, 4} << int(Qt::Key_Plus) << 0 << AreaEnemy{2, 4, 4};
}

// EditTarget 1 sends the keys to enemies. One object is present, so the test can show that it
// stays untouched. AreaEnemy's fields are type, X and Y, as the page rows below use them.
void TestViewKeys::enemyKeypad()
{
    QFETCH(bool, vertical);
    QFETCH(AreaEnemy, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(AreaEnemy, after);
    EditScene s = MakeEditingState(MakeDocument(vertical, {Normal(1, 2, 2)}, {before}));
    s.View.EditTarget = 1;
    const AreaObject object = s.Document.Objects[1];
    Press(s, key, modifiers);
    QCOMPARE(s.Document.Enemies[1], after);
    QCOMPARE(s.Document.Objects[1], object);  // enemy mode leaves the objects alone
}

// Horizontal areas step the selection with Up and Down, and vertical ones with Left and Right.
// Selections count from 1 and clamp at both ends without wrapping. Target 0 means objects, and 1
// means enemies.
void TestViewKeys::selectionSteps_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("Down selects the next object") << false << 0 << 1 << int(Qt::Key_Down) << 2;
    QTest::newRow("Down on the last object stays") << false << 0 << 3 << int(Qt::Key_Down) << 3;
    QTest::newRow("Up on the first object stays") << false << 0 << 1 << int(Qt::Key_Up) << 1;
    QTest::newRow("Up selects the previous object") << false << 0 << 3 << int(Qt::Key_Up) << 2;
    QTest::newRow("vertical: Right selects the next object")
        << true << 0 << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("vertical: Left selects the previous object")
        << true << 0 << 2 << int(Qt::Key_Left) << 1;
    QTest::newRow("Up on the first enemy stays") << false << 1 << 1 << int(Qt::Key_Up) << 1;
    QTest::newRow("Down selects the next enemy") << false << 1 << 1 << int(Qt::Key_Down) << 2;
    QTest::newRow("Down on the last enemy stays") << false << 1 << 2 << int(Qt::Key_Down) << 2;
}

void TestViewKeys::selectionSteps()
{
    QFETCH(bool, vertical);
    QFETCH(int, target);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    // Three objects and two enemies, so the last object is 3 and the last enemy is 2.
    EditScene s = MakeEditingState(MakeDocument(
        vertical, {Normal(1, 2, 2), Normal(2, 3, 3), Normal(3, 4, 4)}, {{1, 2, 2}, {1, 5, 5}}));
    s.View.EditTarget = target;
    (target == 0 ? s.View.SelectedObject : s.View.SelectedEnemy) = start;
    Press(s, key);
    QCOMPARE(target == 0 ? s.View.SelectedObject : s.View.SelectedEnemy, expected);
}

// The same scene is reused for both targets, so the enemy pass starts from whatever the object
// pass left. It must also be unchanged.
void TestViewKeys::commandsWithoutItemsChangeNothing()
{
    // An area emptied by "delete all": selections are 0 and entry 0 must stay all zero.
    EditScene s = MakeEditingState(MakeDocument(false, {}));
    for (const int target : {0, 1}) {
        s.View.EditTarget = target;
        for (const int key : {int(Qt::Key_Down), int(Qt::Key_Up)})
            Press(s, key);
        for (const int key : {Qt::Key_2, Qt::Key_4, Qt::Key_6, Qt::Key_8, Qt::Key_Asterisk,
                              Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Slash})
            Press(s, key, kPad);
        QCOMPARE(s.View.SelectedObject, 0);
        QCOMPARE(s.View.SelectedEnemy, 0);
        // The whole document must still equal a freshly made empty one.
        QCOMPARE(s.Document, MakeDocument(false, {}));
    }
}

// Moving an enemy past LastEnemyPage costs one free enemy byte per new page, with 16 positions to
// a page. For example, last page 0 with 5 free bytes and a start at 10: thirty presses reach 40,
// which is page 2. Two pages are added, so the last page becomes 2 and 3 bytes are left.
void TestViewKeys::enemyPageRule_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<int>("freeBytes");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("expectedLastPage");
    QTest::addColumn<int>("expectedFree");

    // keypad 6 (horizontal) and keypad 2 (vertical) move along the page axis.
    QTest::newRow("within the last page") << false << 1 << 0 << 20 << 5 << 25 << 1 << 0;
    QTest::newRow("no free byte: stops at the last column")
        << false << 1 << 0 << 30 << 5 << 31 << 1 << 0;
    QTest::newRow("one free byte adds one page") << false << 1 << 1 << 31 << 1 << 32 << 2 << 0;
    // The single free byte pays for page 2 at the step from 31 to 32. After that the enemy runs on
    // to 47, the end of page 2, and the remaining presses do nothing.
    QTest::newRow("one page per page crossed, then stops")
        << false << 1 << 1 << 31 << 40 << 47 << 2 << 0;
    QTest::newRow("two free bytes, two pages crossed")
        << false << 0 << 5 << 10 << 30 << 40 << 2 << 3;
    QTest::newRow("vertical: page axis is Y") << true << 0 << 1 << 14 << 5 << 19 << 1 << 0;
    // Vertical areas use the same rule on Y. With no free byte the enemy stops at 15, the last row
    // of page 0, and with one byte it reaches 19 on page 1.
    QTest::newRow("vertical: no free byte stops at row 15")
        << true << 0 << 0 << 14 << 5 << 15 << 0 << 0;
}

// Each press is a separate command. The test checks the final position along with the updated
// LastEnemyPage and FreeEnemyBytes.
void TestViewKeys::enemyPageRule()
{
    QFETCH(bool, vertical);
    QFETCH(int, lastPage);
    QFETCH(int, freeBytes);
    QFETCH(int, start);
    QFETCH(int, presses);
    QFETCH(int, expected);
    QFETCH(int, expectedLastPage);
    QFETCH(int, expectedFree);
    AreaDocument doc =
        MakeDocument(vertical, {}, {vertical ? AreaEnemy{1, 3, start} : AreaEnemy{1, start, 3}});
    doc.LastEnemyPage = lastPage;
    doc.FreeEnemyBytes = freeBytes;
    EditScene s = MakeEditingState(doc);
    s.View.EditTarget = 1;
    for (int i = 0; i < presses; ++i)
        Press(s, vertical ? Qt::Key_2 : Qt::Key_6, kPad);
    const AreaEnemy &e = s.Document.Enemies[1];
    QCOMPARE(vertical ? e.Y : e.X, expected);
    QCOMPARE(s.Document.LastEnemyPage, expectedLastPage);
    QCOMPARE(s.Document.FreeEnemyBytes, expectedFree);
}

// Without dragging, an object outside the view is centred, with scroll set to position minus 8 and
// clamped at 0. For example, x 40 gives 32, y 100 gives 92, and x 3 gives 0. While dragging, the
// view moves just enough: x 40 gives 40 - 15 = 25, x 7 gives 7, and y 100 gives 100 - 14 = 86.
void TestViewKeys::keepObjectInView_data()
{
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("scrollX");
    QTest::addColumn<int>("scrollY");
    QTest::addColumn<int>("expectedX");
    QTest::addColumn<int>("expectedY");

    QTest::newRow("inside: no scroll") << false << 20 << 3 << 10 << 0 << 10 << 0;
    QTest::newRow("right of the view: recentre") << false << 40 << 3 << 10 << 0 << 32 << 0;
    QTest::newRow("left of the view: recentre, not below 0")
        << false << 3 << 3 << 10 << 0 << 0 << 0;
    QTest::newRow("below the view: recentre rows") << false << 3 << 100 << 0 << 0 << 0 << 92;
    QTest::newRow("drag right of the view: just enough") << true << 40 << 3 << 10 << 0 << 25 << 0;
    QTest::newRow("drag left of the view: just enough") << true << 7 << 3 << 10 << 0 << 7 << 0;
    QTest::newRow("drag below the view: just enough") << true << 3 << 100 << 0 << 50 << 0 << 86;
}

void TestViewKeys::keepObjectInView()
{
    QFETCH(bool, dragging);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, scrollX);
    QFETCH(int, scrollY);
    QFETCH(int, expectedX);
    QFETCH(int, expectedY);
    EditScene s = MakeEditingState(MakeDocument(false, {Normal(1, x, y)}));
    // With one object, the out-of-range selection 5 must come back as 1 before the scroll is
    // worked out.
    s.View.SelectedObject = 5;  // out of range: clamped to the last object first
    s.View.ScrollX = scrollX;
    s.View.ScrollY = scrollY;
    // The dragging column chooses FollowObjectEdge over KeepObjectInView.
    dragging ? FollowObjectEdge(s, s.View, Tables()) : KeepObjectInView(s, s.View, Tables());
    QCOMPARE(s.View.SelectedObject, 1);
    QCOMPARE(s.View.ScrollX, expectedX);
    QCOMPARE(s.View.ScrollY, expectedY);
}

// With the option on, the object after the door moves by the door's page and takes the door's row:
// (7, 9) becomes (23, 5). With the option off it stays where it was, and a special object after
// the door also stays.
void TestViewKeys::pointerFollowsDoorByAPage_data()
{
    QTest::addColumn<bool>("follow");
    QTest::addColumn<AreaObject>("next");
    QTest::addColumn<AreaObject>("expectedNext");

    QTest::newRow("pointer follows onto the door's page and row")
        << true << Normal(0x25, 7, 9) << Normal(0x25, 23, 5);
    QTest::newRow("option off: pointer stays") << false << Normal(0x25, 7, 9) << Normal(0x25, 7, 9);
    QTest::newRow("special object after the door stays")
        << true << Special(0, 0, 9, 0x25) << Special(0, 0, 9, 0x25);
}

// Sixteen presses of keypad 6 move the door exactly one page, from X 3 to 19.
void TestViewKeys::pointerFollowsDoorByAPage()
{
    QFETCH(bool, follow);
    QFETCH(AreaObject, next);
    QFETCH(AreaObject, expectedNext);
    EditScene s = MakeEditingState(MakeDocument(false, {Normal(kDoor, 3, 5), next}));
    s.View.Options.PointersFollowDoors = follow;
    for (int i = 0; i < 16; ++i)
        Press(s, Qt::Key_6, kPad);
    QCOMPARE(s.Document.Objects[1], Normal(kDoor, 19, 5));
    QCOMPARE(s.Document.Objects[2], expectedNext);

    // Selecting the door again, from the object after it, moves nothing.
    s.Document.Objects[2] = next;
    s.View.SelectedObject = 2;
    // Up selects the door from object 2. A selection change alone must not drag the pointer.
    Press(s, Qt::Key_Up, 0);
    QCOMPARE(s.View.SelectedObject, 1);
    QCOMPARE(s.Document.Objects[2], next);
}

// Each row presses the modifier key itself, which must not count as a command.
void TestViewKeys::modifierKeysThemselvesDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Shift") << int(Qt::Key_Shift);
    QTest::newRow("Control") << int(Qt::Key_Control);
    QTest::newRow("NumLock") << int(Qt::Key_NumLock);
}

// The key arrives together with Shift and the keypad flag. It must be reported as unhandled and
// needing no redraw, with the document and the edit target unchanged.
void TestViewKeys::modifierKeysThemselvesDoNothing()
{
    QFETCH(int, key);
    EditScene s = MakeEditingState(MakeDocument(false, {Normal(1, 3, 3)}));
    const EditScene before = s;
    const CommandResult r = Press(s, key, kShift | kPad);
    QVERIFY(!r.Handled && !r.Redraw);
    QCOMPARE(s.Document, before.Document);
    QCOMPARE(s.View.EditTarget, before.View.EditTarget);
}

// These tests open no windows, so a GUI-less Qt core application is enough to run them.
QTEST_GUILESS_MAIN(TestViewKeys)
#include "test_view_keys.moc"
