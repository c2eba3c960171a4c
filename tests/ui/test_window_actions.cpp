// The window's menus are built from the entries each feature registers: the menus keep their
// order and texts, every key of the window is listed in the About box, and each shortcut reaches
// its entry past the level view's own keys.

#include "core/settings/start_settings.h"
#include "main_window_fixture.h"
#include "ui/actions/key_list.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

class TestWindowActions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menusKeepTheirLayout_data();
    void menusKeepTheirLayout();
    void keyListNamesEveryKey_data();
    void keyListNamesEveryKey();
    void everyKeyIsListedOnce();
    void plainCaptions_data();
    void plainCaptions();
    void shortcutsReachTheirEntries_data();
    void shortcutsReachTheirEntries();
};

namespace {

/** A menu's items as text: "-" for a separator, "Title >" and its items indented for a submenu. */
QStringList Items(const QMenu *menu, const QString &indent = {})
{
    // Items walks the menu's actions in the order they were added, so the strings keep the menu's
    // layout.
    QStringList items;
    for (const QAction *action : menu->actions()) {
        // A separator is written as "-" whatever its text, before any submenu check.
        if (action->isSeparator())
            items << indent + QStringLiteral("-");
        else if (action->menu()) {
            // A submenu title gets " >" after its own text, and its items follow at two more
            // spaces of indent. For example, the text "&Object marks " with its trailing space
            // gives "&Object marks  >" with two spaces, then "  &On" and "  O&ff".
            items << indent + action->text() + QStringLiteral(" >");
            items << Items(action->menu(), indent + QStringLiteral("  "));
        } else
            items << indent + action->text();
    }
    // Nested submenus recurse with a longer indent, so a second level would show four spaces.
    return items;
}

}  // namespace

void TestWindowActions::menusKeepTheirLayout_data()
{
    // Position is the menu's index among the menu bar's actions. Items is compared whole, in
    // order, accelerator marks included.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    // The lambda turns a UTF-8 literal into a QString to keep the rows short.
    const auto s = [](const char *text) { return QString::fromUtf8(text); };
    // "Recent &files >" is followed by no indented lines, so a freshly started window must have an
    // empty recent-files submenu for this row to pass.
    QTest::newRow("levels") << 0 << s("&Levels")
                            << QStringList{s("Select &area"),
                                           s("&Level info"),
                                           s("Edit &header"),
                                           s("&Follow exit"),
                                           s("&Back"),
                                           s("For&ward"),
                                           s("&Destination..."),
                                           s("Level &map..."),
                                           s("-"),
                                           s("Ope&n ROM..."),
                                           s("Recent &files >"),
                                           s("Rel&oad"),
                                           s("&Refresh"),
                                           s("&Save"),
                                           s("-"),
                                           s("&Play-test in emulator"),
                                           s("Play-test from &here"),
                                           s("-"),
                                           s("&Dump level data ..."),
                                           s("&Insert level data ..."),
                                           s("-"),
                                           s("&Export patch ..."),
                                           s("Appl&y patch ..."),
                                           s("Restore a &backup ..."),
                                           s("-"),
                                           s("&Quit")};
    // Undo and Redo carry no "&" marks; the comparison checks their texts exactly.
    QTest::newRow("edit") << 1 << s("&Edit")
                          << QStringList{s("Undo"),  s("Redo"),   s("-"),      s("Cu&t"),
                                         s("&Copy"), s("&Paste"), s("&Delete")};
    // The INI submenu lists the settings captions in the order SaveSettingCaptions gives them.
    // Each is indented two spaces because it sits under "&INI file >".
    QStringList settings;  // the settings file's own captions
    for (const char *caption : SaveSettingCaptions())
        settings << QStringLiteral("  ") + s(caption);
    // The expected list joins three parts with "+": the fixed entries up to "&INI file >", then
    // the settings captions, then a separator and the zoom submenu.
    QTest::newRow("options") << 2 << s("&Options")
                             << QStringList{s("&Ground view >"),
                                            s("  &No ground"),
                                            s("  Ground &behind objects"),
                                            s("  Ground &above objects"),
                                            s("&Page separator view >"),
                                            s("  &On"),
                                            s("  O&ff"),
                                            s("&Object marks  >"),
                                            s("  &On"),
                                            s("  O&ff"),
                                            s("-"),
                                            s("Pointers &follow doors, entrances, etc."),
                                            s("Show door pointers as &normal objects"),
                                            s("Show &level number in Level-Area format"),
                                            s("&Editor artwork"),
                                            s("E&xit labels and arrows"),
                                            s("-"),
                                            s("&INI file >")} +
                                    settings +
                                    QStringList{s("-"), s("&Zoom >"), s("  &1x"), s("  &2x"),
                                                s("  &3x")};
    QTest::newRow("objects") << 3 << s("O&bjects")
                             << QStringList{s("&Delete object/enemy"),
                                            s("&Delete all objects and enemies"),
                                            s("-"),
                                            s("Add &object ..."),
                                            s("Add &enemy"),
                                            s("-"),
                                            s("Move &level data ..."),
                                            s("Move &enemy data ..."),
                                            s("-"),
                                            s("See &free space available for level"),
                                            s("See &total free space available")};
    // "Enemy properties >" is the only submenu title in this menu with no accelerator mark.
    QTest::newRow("other") << 4 << s("O&ther")
                           << QStringList{s("Change number of levels in &worlds ..."),
                                          s("&Change color palettes ..."),
                                          s("&Graphics (tiles and blocks) ..."),
                                          s("Change character &properties ..."),
                                          s("Enemy properties >"),
                                          s("  Change enemy &weapons ..."),
                                          s("  Change boss &health, or enemy speed ..."),
                                          s("  Change &various enemy properties ..."),
                                          s("Change power-&up properties ..."),
                                          s("Number of &lives at start ..."),
                                          s("Change &title card display time ...")};
    QTest::newRow("about") << 5 << s("&About") << QStringList{s("&About ..."), s("&Splash screen")};
}

void TestWindowActions::menusKeepTheirLayout()
{
    QFETCH(int, position);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    // Each row starts its own fixture, so no row's edits or state can reach another.
    WindowFixture f;
    QVERIFY(f.Start());
    const QList<QAction *> menus = f.window->menuBar()->actions();
    // Checking for exactly six menus first keeps at(position) in range for positions 0 to 5, and
    // fails if a menu is added or removed.
    QCOMPARE(menus.size(), 6);
    QAction *menu = menus.at(position);
    QCOMPARE(menu->text(), title);
    // The item lists are compared as whole lists, so an extra, missing or reordered entry fails
    // the row.
    QCOMPARE(Items(menu->menu()), items);
}

void TestWindowActions::keyListNamesEveryKey_data()
{
    // Keys and action hold the text as the About box shows it, matched exactly. That is why
    // "Num+0" and "Keypad 8" are written differently.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("action");
    // Each row is named by its keys text, so a failing row names the key.
    const auto row = [](const char *keys, const char *action) {
        QTest::newRow(keys) << QString::fromUtf8(keys) << QString::fromUtf8(action);
    };
    // The level view's own keys.
    row("Keypad 8, Alt+Up",
        "Move the selection up (special objects 0 and 1: switch between the two kinds)");
    row("Keypad + or +", "Next type (special objects: parameter; with Ctrl or Alt, or any "
                         "modifier on the keypad, the second parameter)");
    row("Page Down", "Next area");
    // The option keys, on their menu entries or beside their submenus.
    row("P", "Page separators on / off");
    row("F", "Pointers follow doors, entrances, etc.");
    row("Num+0", "Ground: none, above objects, behind objects");
    row("F1", "About");
    // The menus' keys.
    row("Ctrl+S", "Save");
    row("Ctrl+O", "Reload");
    row("Ctrl+Z", "Undo");
    row("Ctrl+Shift+Z", "Redo");
    row("Ctrl+H", "Edit header");
    row("Ctrl+Ins", "Add object");
    row("Shift+Del", "Delete all objects and enemies");
    row("F5", "Move level data");
    row("F6", "Move enemy data");
    row("F7", "See free space available for level");
    row("F8", "See total free space available");
    row("F9", "Play-test in emulator");
    row("Ctrl+M", "Dump level data");
    row("Ctrl+I", "Change boss health, or enemy speed");
    row("Ctrl+T", "Change title card display time");
}

void TestWindowActions::keyListNamesEveryKey()
{
    QFETCH(QString, keys);
    QFETCH(QString, action);
    WindowFixture f;
    QVERIFY(f.Start());
    // The window is shown and made active so that the F1 click goes through its key handling;
    // qWaitForWindowActive fails the row if activation never happens.
    f.window->show();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    // F1 must open exactly one About box. The count and the listed key lines are read from the
    // fixture's prompts.
    QCOMPARE(f.prompts.AboutBoxes, 1);
    const QList<KeyHelp> &listed = f.prompts.AboutBoxKeys;
    // The first line whose Keys equals the row's keys text is taken; a second line with the same
    // keys is checked by everyKeyIsListedOnce.
    const auto found = std::find_if(listed.cbegin(), listed.cend(),
                                    [&keys](const KeyHelp &line) { return line.Keys == keys; });
    // On a miss the message names the keys, and only a found line is compared by action text.
    QVERIFY2(found != listed.cend(), qPrintable(keys));
    QCOMPARE(found->Action, action);
}

void TestWindowActions::everyKeyIsListedOnce()
{
    // Two entries on one key would leave one of them unreachable; the list shows them all.
    WindowFixture f;
    QVERIFY(f.Start());
    QStringList seen;
    // This reads KeyList straight from the started window, with no window shown and no key
    // pressed.
    for (const KeyHelp &line : f.window->KeyList()) {
        // The message names the key that appears twice, and the loop checks it as soon as the
        // second copy is reached.
        QVERIFY2(!seen.contains(line.Keys), qPrintable(line.Keys));
        seen << line.Keys;
    }
}

void TestWindowActions::plainCaptions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("plain");
    // Plain text drops the "&" mark and the trailing " ..." together. For example, "Move &level
    // data ..." becomes "Move level data".
    QTest::newRow("accelerator") << QStringLiteral("Move &level data ...")
                                 << QStringLiteral("Move level data");
    // A doubled "&&" stands for a written ampersand and becomes one "&", while "&s" loses its
    // mark: "Load && &save" becomes "Load & save".
    QTest::newRow("written ampersand")
        << QStringLiteral("Load && &save") << QStringLiteral("Load & save");
    // A trailing space is trimmed, as on the Object marks submenu title.
    QTest::newRow("trailing space")
        << QStringLiteral("&Object marks ") << QStringLiteral("Object marks");
    // Only trailing dots go; "Wait ... &go" keeps its inner " ... ".
    QTest::newRow("dots inside") << QStringLiteral("Wait ... &go") << QStringLiteral("Wait ... go");
}

void TestWindowActions::plainCaptions()
{
    QFETCH(QString, caption);
    QFETCH(QString, plain);
    QCOMPARE(PlainCaption(caption), plain);
}

void TestWindowActions::shortcutsReachTheirEntries_data()
{
    // Id names the entry for window->Action; keys is the sequence sent to the window.
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("id");
    QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << QStringLiteral("save");
    QTest::newRow("Ctrl+R") << QKeySequence(Qt::CTRL | Qt::Key_R) << QStringLiteral("refresh");
    QTest::newRow("Ctrl+H") << QKeySequence(Qt::CTRL | Qt::Key_H) << QStringLiteral("edit-header");
    QTest::newRow("Ctrl+Ins") << QKeySequence(Qt::CTRL | Qt::Key_Insert)
                              << QStringLiteral("add-object");
    QTest::newRow("F7") << QKeySequence(Qt::Key_F7) << QStringLiteral("free-space-for-level");
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)
                                  << QStringLiteral("redo");
    QTest::newRow("Ctrl+Shift+O") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)
                                  << QStringLiteral("open-rom");
    QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y)
                            << QStringLiteral("various-enemy-properties");
    // The clipboard takes Ctrl+C and Ctrl+V; the palette and lives dialogs add Shift.
    QTest::newRow("Ctrl+C") << QKeySequence(Qt::CTRL | Qt::Key_C) << QStringLiteral("copy");
    QTest::newRow("Ctrl+X") << QKeySequence(Qt::CTRL | Qt::Key_X) << QStringLiteral("cut");
    QTest::newRow("Ctrl+V") << QKeySequence(Qt::CTRL | Qt::Key_V) << QStringLiteral("paste");
    QTest::newRow("Delete") << QKeySequence(Qt::Key_Delete) << QStringLiteral("delete-selection");
    QTest::newRow("Ctrl+D") << QKeySequence(Qt::CTRL | Qt::Key_D)
                            << QStringLiteral("delete-object");
    // Each row is paired with the plain Ctrl row for the same letter, which shows that Shift
    // selects a different entry rather than being ignored.
    QTest::newRow("Ctrl+Shift+C") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)
                                  << QStringLiteral("colour-palettes");
    QTest::newRow("Ctrl+Shift+V") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)
                                  << QStringLiteral("lives");
}

void TestWindowActions::shortcutsReachTheirEntries()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, id);
    WindowFixture f;
    QVERIFY(f.Start());
    f.window->show();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // An id the window does not know gives a null entry, and the row fails here instead of
    // crashing.
    QAction *entry = f.window->Action(id);
    QVERIFY(entry);
    entry->setEnabled(true);  // redo has nothing to redo yet; the key is what is tested
    // The spy is attached before the keys are sent, so it records only triggers caused by this
    // sequence.
    QSignalSpy triggered(entry, &QAction::triggered);
    QTest::keySequence(f.window.get(), keys);
    // Exactly one trigger is required: none means the key never reached the entry, and two means
    // it fired twice.
    QCOMPARE(triggered.size(), 1);
}

// QTEST_MAIN supplies main and runs the private slots in declaration order. The moc include is
// needed because this Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(TestWindowActions)
#include "test_window_actions.moc"
