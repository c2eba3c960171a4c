// The game-wide editors as the window runs them: the menu entries per kind of image, OK with and
// without changes, Cancel and the close box, and images that can't be written.

#include "../view/game_graphics_fixture.h"
#include "core/gamedata/game_properties.h"
#include "core/gamedata/palette_table.h"
#include "core/rom/rom_layout.h"
#include "game_data_fixture.h"
#include "main_window_fixture.h"
#include "ui/gamedata/character_dialog.h"
#include "ui/gamedata/palette_editor_dialog.h"
#include "ui/gamedata/picture_surface.h"
#include "ui/gamedata/world_division_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

// Drives the main window's "O&ther" menu entries against test images and checks what each editor
// leaves in the image file and in the loaded tables. Each test starts a window on an image and
// triggers an entry through Fixture::Run. Every dialog the entry shows is answered, in order, by
// one handler from the list passed in; the handler changes widgets found by object name and
// returns the result the dialog should end with. Afterwards Differences compares the file's bytes
// with a copy taken before the run, and the window state is compared with tables copied before it.
// Registering RomVariant lets it travel through a QTest data column.
Q_DECLARE_METATYPE(reshaper::RomVariant)

namespace {

using Handler = std::function<int(QDialog &)>;

/** The entries of the "O&ther" menu by their own names. */
QAction *OtherEntry(const MainWindow &window, const QString &name)
{
    // The table is rebuilt from the given window's actions on every call. A name not in it yields
    // a null action from QHash::value.
    const QHash<QString, QAction *> entries = {
        {QStringLiteral("worlds"), WindowEntry(window, "levels-per-world")},
        {QStringLiteral("palettes"), WindowEntry(window, "colour-palettes")},
        {QStringLiteral("characters"), WindowEntry(window, "character-properties")},
        {QStringLiteral("weapons"), WindowEntry(window, "enemy-weapons")},
        {QStringLiteral("boss health"), WindowEntry(window, "boss-health")},
        {QStringLiteral("various enemies"), WindowEntry(window, "various-enemy-properties")},
        {QStringLiteral("power-ups"), WindowEntry(window, "power-ups")},
        {QStringLiteral("lives"), WindowEntry(window, "lives")},
        {QStringLiteral("title card"), WindowEntry(window, "title-card-time")},
    };
    return entries.value(name);
}

// Same order as the titles in okWithoutChangesWritesNothingElse_data, which pairs the two lists by
// index. A new entry needs its title added there at the same place.
const QStringList kEntries = {
    QStringLiteral("worlds"),    QStringLiteral("palettes"),    QStringLiteral("characters"),
    QStringLiteral("weapons"),   QStringLiteral("boss health"), QStringLiteral("various enemies"),
    QStringLiteral("power-ups"), QStringLiteral("lives"),       QStringLiteral("title card")};

/** Offsets at which \a a and \a b differ. */
QList<qint64> Differences(const QByteArray &a, const QByteArray &b)
{
    // Only the common length is compared, so bytes beyond the shorter array are never reported: a
    // = {1,2,3} and b = {1,9} give {1}.
    QList<qint64> offsets;
    for (qint64 at = 0; at < qMin(a.size(), b.size()); ++at)
        if (a[at] != b[at])
            offsets << at;
    return offsets;
}

void Press(QWidget *widget, QPoint pixel, Qt::MouseButton button = Qt::LeftButton)
{
    // A press followed by a release at the same pixel makes one click; the release reports no
    // button still held.
    SendMouse(widget, QEvent::MouseButtonPress, pixel, button, button);
    SendMouse(widget, QEvent::MouseButtonRelease, pixel, button, Qt::NoButton);
}

// Uses GameDataTestImage unless a test passes its own image, which must be ready before the window
// starts.
struct Fixture : WindowFixture {
    explicit Fixture(const TestImage &image = GameDataTestImage()) : WindowFixture(image) {}
    /** Runs the entry with the handlers given, one per dialog shown. */
    void Run(const QString &entry, QList<Handler> handlers)
    {
        // The handlers are used in order, one per dialog shown. A test that expects the dialog to
        // reopen therefore passes two.
        prompts.DialogHandlers = std::move(handlers);
        QAction *action = OtherEntry(*window, entry);
        // On failure QVERIFY records it and returns from Run, so a missing or disabled entry is
        // never triggered.
        QVERIFY(action && action->isEnabled());
        action->trigger();
    }
};

}  // namespace

class TestGameDataCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entriesFollowTheKindOfImage_data();
    void entriesFollowTheKindOfImage();
    void okWithoutChangesWritesNothingElse_data();
    void okWithoutChangesWritesNothingElse();
    void oneChangeWritesItsByteOnly_data();
    void oneChangeWritesItsByteOnly();
    void charactersKeepEditsAcrossButtons();
    void paletteOkStoresAndRecolours();
    void paletteSharedSetIsStoredThroughItsOwner();
    void paletteCancelAndCloseBoxKeepEverything_data();
    void paletteCancelAndCloseBoxKeepEverything();
    void paletteOpensOnTheAreasWorldAndSets();
    void palettePreviewShowsInTheGameLook_data();
    void palettePreviewShowsInTheGameLook();
    void worldDivisionOkUpdatesTheWorldStarts();
    void invalidWorldDivisionOpensWithANote();
    void readOnlyImageKeepsTheEdits_data();
    void readOnlyImageKeepsTheEdits();
};

void TestGameDataCommands::entriesFollowTheKindOfImage_data()
{
    // Each row writes the same test content under a file name whose extension matches the variant.
    QTest::addColumn<RomVariant>("variant");
    QTest::addColumn<QString>("file");
    QTest::newRow("cartridge") << RomVariant::NesCartridge << QStringLiteral("game.nes");
    QTest::newRow("copier") << RomVariant::SnesCopier << QStringLiteral("game.smc");
    QTest::newRow("disk") << RomVariant::DiskImage << QStringLiteral("game.fds");
}

void TestGameDataCommands::entriesFollowTheKindOfImage()
{
    QFETCH(RomVariant, variant);
    QFETCH(QString, file);
    WindowFixture f;
    const QString path = f.dir.filePath(file);
    QVERIFY(GameDataTestImage(variant).Write(path).Ok);
    QVERIFY(f.Start({path}));
    // Only the cartridge variant turns every entry on; for the others just worlds and characters
    // stay enabled.
    const bool cartridge = variant == RomVariant::NesCartridge;
    for (const QString &name : kEntries) {
        QAction *action = OtherEntry(*f.window, name);
        // The character table and the world starts lie at known offsets in every kind of image.
        const bool everywhere =
            name == QLatin1String("worlds") || name == QLatin1String("characters");
        QCOMPARE(action->isEnabled(), cartridge || everywhere);
        // A disabled entry carries the cartridge-only reason as its status tip; an enabled one has
        // an empty tip.
        QCOMPARE(action->statusTip(), cartridge || everywhere ? QString() : CartridgeOnlyReason());
    }
    // The entries that are on work on this kind of image.
    f.prompts.DialogHandlers = {[](QDialog &) { return int(QDialog::Accepted); }};
    f.Entry("character-properties")->trigger();
    QCOMPARE(f.prompts.DialogTitles, QStringList{QStringLiteral("Edit character properties")});
    QVERIFY(f.prompts.MessageCaptions.isEmpty());
}

void TestGameDataCommands::okWithoutChangesWritesNothingElse_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    // Three entries open the same byte-field editor, so "Edit enemy properties" appears three
    // times. The list is indexed alongside kEntries.
    const QStringList titles = {QStringLiteral("Change number of levels in worlds"),
                                QStringLiteral("Edit level colors"),
                                QStringLiteral("Edit character properties"),
                                QStringLiteral("Edit enemy properties"),
                                QStringLiteral("Edit enemy properties"),
                                QStringLiteral("Edit enemy properties"),
                                QStringLiteral("Edit power-up properties"),
                                QStringLiteral("Number of lives at start"),
                                QStringLiteral("Title card display time")};
    for (int i = 0; i < kEntries.size(); ++i)
        QTest::newRow(qPrintable(kEntries[i])) << kEntries[i] << titles[i];
}

void TestGameDataCommands::okWithoutChangesWritesNothingElse()
{
    QFETCH(QString, entry);
    QFETCH(QString, title);
    Fixture f;
    QVERIFY(f.Start());
    // The bytes and tables are copied before the run so the test can show that OK on unchanged
    // values writes nothing and keeps the palettes and world starts as loaded.
    const QByteArray before = f.RomBytes();
    const RomTables tables = f.State().Rom;
    f.Run(entry, {[](QDialog &) { return int(QDialog::Accepted); }});
    QCOMPARE(f.prompts.DialogTitles, QStringList{title});
    // The message texts are joined into the failure output, so an unexpected prompt shows what it
    // said.
    QVERIFY2(f.prompts.MessageTexts.isEmpty(),
             qPrintable(f.prompts.MessageTexts.join(QLatin1Char('\n'))));
    QCOMPARE(Differences(before, f.RomBytes()), QList<qint64>());
    QVERIFY(f.State().Rom.LevelPalettes == tables.LevelPalettes);
    QVERIFY(f.State().Rom.WorldStarts == tables.WorldStarts);
}

void TestGameDataCommands::oneChangeWritesItsByteOnly_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<qint64>("offset");
    // Each row gives the entry, the object name of the control to change, the value to set, and
    // the one file offset expected to change. The value is a list index for combo boxes and a
    // slider position otherwise.
    QTest::newRow("POW herb") << QStringLiteral("power-ups") << QStringLiteral("hscr13") << 0x2A
                              << qint64(0x1081);
    QTest::newRow("Birdo's weapon 1")
        << QStringLiteral("weapons") << QStringLiteral("hscr0") << 0x0A << qint64(0x5013);
    // A negative slider position is stored as its two's-complement byte: -8 becomes 0xF8, which
    // the test checks through value & 0xFF.
    QTest::newRow("Wart's speed to the left")
        << QStringLiteral("various enemies") << QStringLiteral("hscr13") << -8 << qint64(0x721D);
    QTest::newRow("Wart's speed to the right")
        << QStringLiteral("various enemies") << QStringLiteral("hscr14") << 8 << qint64(0x7223);
    QTest::newRow("Hits for Wart")
        << QStringLiteral("boss health") << QStringLiteral("hscr6") << 8 << qint64(0x71E1);
    QTest::newRow("Birdo's spitting sound")
        << QStringLiteral("various enemies") << QStringLiteral("hscr4") << 0x80 << qint64(0x4FEA);
    QTest::newRow("lives") << QStringLiteral("lives") << QStringLiteral("hscr") << 7
                           << qint64(0x1E425);
    QTest::newRow("title card") << QStringLiteral("title card") << QStringLiteral("hscr") << 99
                                << qint64(0x1E276);
    // Mario's record opens the character table at 0x143DD, and slider hscr0 writes byte 13 of the
    // shown record, so 0xB0 lands at 0x143DD + 0xD = 0x143EA.
    QTest::newRow("Mario's floating time")
        << QStringLiteral("characters") << QStringLiteral("hscr0") << 0xB0
        << qint64(0x143DD + 13);  // Mario is shown first
}

void TestGameDataCommands::oneChangeWritesItsByteOnly()
{
    QFETCH(QString, entry);
    QFETCH(QString, slider);
    QFETCH(int, value);
    QFETCH(qint64, offset);
    Fixture f;
    QVERIFY(f.Start());
    const QByteArray before = f.RomBytes();
    // Holds the field's label text, so the two Wart speed rows can be checked against their own
    // captions.
    QString caption;
    f.Run(entry, {[&](QDialog &dialog) {
              // Enemy and item numbers are chosen from a list; the other values on a slider.
              if (auto *names = dialog.findChild<QComboBox *>(slider))
                  names->setCurrentIndex(value);
              else
                  Child<QSlider>(dialog, slider)->setValue(value);
              // The label's object name is 't' plus the control's suffix: "hscr13" gives "t13",
              // and the bare "hscr" gives "t".
              if (auto *label = dialog.findChild<QLabel *>(QLatin1Char('t') + slider.mid(4)))
                  caption = label->text();
              return int(QDialog::Accepted);
          }});
    // Exactly one byte may differ, and it must be the row's offset.
    QCOMPARE(Differences(before, f.RomBytes()), QList<qint64>{offset});
    QCOMPARE(int(quint8(f.RomBytes()[offset])), value & 0xFF);
    // The two Wart speed rows sit in the same dialog. The caption check proves that each slider is
    // the one labelled for its direction.
    if (offset == 0x721D || offset == 0x7223)
        QCOMPARE(caption, offset == 0x721D ? QStringLiteral("Wart's speed (left) :")
                                           : QStringLiteral("Wart's speed (right) :"));
}

void TestGameDataCommands::charactersKeepEditsAcrossButtons()
{
    Fixture f;
    QVERIFY(f.Start());
    const QByteArray before = f.RomBytes();
    int marioShown = 0;
    f.Run(QStringLiteral("characters"), {[&](QDialog &dialog) {
              // -80 as a byte is 256 - 80 = 176 = 0xB0. The later -112 gives 256 - 112 = 144 =
              // 0x90.
              Child<QSlider>(dialog, QStringLiteral("hscr1"))->setValue(-80);   // Mario: 0xB0
              // The buttons are numbered by position; "Ch2" is the third button, which edits
              // record 1 of the table.
              Child<QPushButton>(dialog, QStringLiteral("Ch2"))->click();       // Toad
              Child<QSlider>(dialog, QStringLiteral("hscr1"))->setValue(-112);  // 0x90
              Child<QPushButton>(dialog, QStringLiteral("Ch0"))->click();
              // Read after returning to Mario, to prove that switching characters kept the edit
              // made earlier.
              marioShown = Child<QSlider>(dialog, QStringLiteral("hscr1"))->value();
              return int(QDialog::Accepted);
          }});
    QCOMPARE(marioShown, -80);
    // Toad is record 1 in the table, behind Mario's 23 bytes.
    QCOMPARE(Differences(before, f.RomBytes()), (QList<qint64>{0x143DD + 6, 0x143DD + 23 + 6}));
    QCOMPARE(quint8(f.RomBytes()[0x143DD + 6]), quint8(0xB0));
    QCOMPARE(quint8(f.RomBytes()[0x143DD + 23 + 6]), quint8(0x90));
}

void TestGameDataCommands::paletteOkStoresAndRecolours()
{
    Fixture f;
    QVERIFY(f.Start());
    const QByteArray before = f.RomBytes();
    // The dialog opens on the current area's level colour set, so that set decides which byte the
    // edit reaches.
    const int set = LevelColourSet(f.State().Document);
    f.Run(QStringLiteral("palettes"), {[](QDialog &dialog) {
              // Picker cells are 16 pixels square, 16 to a row, and numbered row by row: (212, 36)
              // is column 13, row 2, so colour 2 * 16 + 13 = 0x2D.
              Press(Child<PictureSurface>(dialog, QStringLiteral("pals2")),
                    {13 * 16 + 4, 2 * 16 + 4});
              // Level-grid cells are also 16 pixels, 4 to a row: (19, 19) is column 1, row 1,
              // index 1 * 4 + 1 = 5 of the set. The right button paints as well.
              Press(Child<PictureSurface>(dialog, QStringLiteral("pals0")), {16 + 3, 16 + 3},
                    Qt::RightButton);
              return int(QDialog::Accepted);
          }});
    // Exactly one byte changes: colour 5 of that set in world 0.
    const qint64 offset = LevelPaletteOffset(0, set, 5);
    QCOMPARE(Differences(before, f.RomBytes()), QList<qint64>{offset});
    QCOMPARE(int(f.RomBytes()[offset]), 0x2D);
    // The editor reads the stored colours again: the next redraw uses them.
    QCOMPARE(int(f.State().Rom.LevelPalettes[0][std::size_t(set)][5]), 0x2D);
}

void TestGameDataCommands::paletteSharedSetIsStoredThroughItsOwner()
{
    Fixture f;
    QVERIFY(f.Start());
    f.Run(
        QStringLiteral("palettes"), {[](QDialog &dialog) {
            // Scroll value 2 selects world index 2, and row 7 selects the last level set. At (18,
            // 50) the picker gives colour 3 * 16 + 1 = 0x31, and the level grid gives index 3 * 4
            // + 1 = 13.
            Child<QScrollBar>(dialog, QStringLiteral("HScroll1"))->setValue(2);
            Child<QListWidget>(dialog, QStringLiteral("List2"))->setCurrentRow(7);
            Press(Child<PictureSurface>(dialog, QStringLiteral("pals2")), {16 * 1 + 2, 16 * 3 + 2});
            Press(Child<PictureSurface>(dialog, QStringLiteral("pals0")), {16 * 1 + 2, 16 * 3 + 2});
            return int(QDialog::Accepted);
        }});
    // Colour 13 of level set 7 is colour 1 of enemy set 1 of world 3: stored, and shown as both.
    QCOMPARE(int(f.RomBytes()[EnemyPaletteOffset(2, 1, 1)]), 0x31);
    // The enemy table and the level table in the window state both report the new colour, because
    // they share the stored byte.
    QCOMPARE(int(f.State().Rom.EnemyPalettes[2][1][1]), 0x31);
    QCOMPARE(int(f.State().Rom.LevelPalettes[2][7][13]), 0x31);
}

void TestGameDataCommands::paletteCancelAndCloseBoxKeepEverything_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void TestGameDataCommands::paletteCancelAndCloseBoxKeepEverything()
{
    QFETCH(bool, closeBox);
    Fixture f;
    QVERIFY(f.Start());
    const QByteArray before = f.RomBytes();
    // The bytes, tables and level view copied before the dialog opens are what Cancel and the
    // close box must restore.
    const RomTables tables = f.State().Rom;
    const Editor &editor = f.window->GetEditor();
    const QImage viewBefore = editor.View().Image;
    const int set = LevelColourSet(f.State().Document);
    const int world = WorldOfArea(f.State());
    bool shownWhileOpen = false;
    f.Run(QStringLiteral("palettes"), {[&](QDialog &dialog) {
              // The handler shows the dialog itself, so close() further down acts on a visible
              // window.
              dialog.show();
              // A colour the area's background (colour 0 of its set) does not have yet.
              const int colour =
                  tables.LevelPalettes[std::size_t(world)][std::size_t(set)][0] == 0x16 ? 0x2A
                                                                                        : 0x16;
              // The picked colour's cell is found from its number: column colour % 16 and row
              // colour / 16, each 16 pixels wide.
              Press(Child<PictureSurface>(dialog, QStringLiteral("pals2")),
                    {16 * (colour % 16) + 4, 16 * (colour / 16) + 4});
              // w takes the values 0, 3 and 6. In each of those worlds, a press at (2, 2) paints
              // the first cell of the chosen level set and of the chosen enemy set.
              for (int w = 0; w < 7; w += 3) {  // edits in several worlds
                  Child<QScrollBar>(dialog, QStringLiteral("HScroll1"))->setValue(w);
                  Press(Child<PictureSurface>(dialog, QStringLiteral("pals0")), {2, 2});
                  Press(Child<PictureSurface>(dialog, QStringLiteral("pals1")), {2, 2});
              }
              // The level view shows the colours being edited: the area's background is new.
              const auto &shown = f.State().Rom.LevelPalettes;
              // All three conditions must hold while the dialog is still open: the area's backdrop
              // already has the new colour, the sheets apply the palettes the state holds, and the
              // view has been redrawn.
              shownWhileOpen = shown[std::size_t(world)][std::size_t(set)][0] == colour &&
                               editor.Sheets().AppliedPalettes == shown &&
                               editor.View().Image != viewBefore;
              if (closeBox)
                  dialog.close();
              else
                  Child<QPushButton>(dialog, QStringLiteral("Cancel"))->click();
              // Returning the dialog's own result makes both ways of closing report what the
              // dialog decided, rather than a value chosen by the handler.
              return dialog.result();
          }});
    QVERIFY(shownWhileOpen);
    QCOMPARE(Differences(before, f.RomBytes()), QList<qint64>());
    QVERIFY(f.State().Rom.LevelPalettes == tables.LevelPalettes);
    QVERIFY(f.State().Rom.EnemyPalettes == tables.EnemyPalettes);
    // The view shows the image's colours again.
    QVERIFY(editor.Sheets().AppliedPalettes == tables.LevelPalettes);
    QVERIFY(editor.View().Image == viewBefore);
}

void TestGameDataCommands::palettePreviewShowsInTheGameLook_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("keepsTheColour");
    QTest::newRow("Cancel takes the colour back") << QStringLiteral("Cancel") << false;
    QTest::newRow("OK keeps it") << QStringLiteral("OK") << true;
}

void TestGameDataCommands::palettePreviewShowsInTheGameLook()
{
    QFETCH(QString, button);
    QFETCH(bool, keepsTheColour);
    // An image the game look draws, whose palette pointers lead to the palettes the dialog edits.
    GraphicsImage graphics;
    for (int w = 0; w < 7; ++w) {
        // For each of the seven worlds, two pointer words are written so that they lead to that
        // world's first level palette and first enemy palette.
        graphics.Word(0xC010, 0xC01E, w, int(0x8000 + LevelPaletteOffset(w, 0, 0) - 0xC010));
        graphics.Word(0xC017, 0xC025, w, int(0x8000 + EnemyPaletteOffset(w, 0, 0) - 0xC010));
    }
    Fixture f(graphics.image);
    // The map tables are written to the fixture's image path before Start, so the window loads
    // them.
    QVERIFY(graphics.WriteWithMapTables(f.romPath));
    QVERIFY(f.Start());
    const Editor &editor = f.window->GetEditor();
    // An empty note and DrawnInGameLook confirm that the view uses the game look; without them the
    // pixel checks would test another drawing path.
    QVERIFY2(editor.GameLookNote().isEmpty(), qPrintable(editor.GameLookNote()));
    QVERIFY(editor.View().DrawnInGameLook);
    const QImage viewBefore = editor.View().Image;
    // Our tiles are blank: every cell of the view shows the backdrop, colour 0 of the area's set.
    const QPoint probe(40, 40);
    const int world = WorldOfArea(f.State());
    const int set = LevelColourSet(f.State().Document);
    const int backdrop = f.State().Rom.LevelPalettes[std::size_t(world)][std::size_t(set)][0];
    // Choosing 0x2A when the backdrop is already 0x16 guarantees that the pick changes the probe
    // pixel. The check below confirms the pixel differs beforehand.
    const int colour = backdrop == 0x16 ? 0x2A : 0x16;
    // The colour-table entry is ORed with 0xFF000000 so it compares equal to an opaque pixel read
    // from the view.
    const QRgb shown = f.State().Rom.NesColourTable[std::size_t(colour)] | 0xFF000000;
    QVERIFY(viewBefore.pixel(probe) != shown);
    QRgb whileOpen = 0;
    f.Run(QStringLiteral("palettes"), {[&](QDialog &dialog) {
              dialog.show();
              Press(Child<PictureSurface>(dialog, QStringLiteral("pals2")),
                    {16 * (colour % 16) + 4, 16 * (colour / 16) + 4});
              Press(Child<PictureSurface>(dialog, QStringLiteral("pals0")), {2, 2});
              // Sampled while the dialog is still open, before the button closes it.
              whileOpen = editor.View().Image.pixel(probe);
              Child<QPushButton>(dialog, button)->click();
              return dialog.result();
          }});
    QCOMPARE(whileOpen, shown);
    QVERIFY(editor.View().DrawnInGameLook);
    // After OK the probe pixel keeps the new colour; after Cancel the whole image equals the one
    // taken before the dialog opened.
    if (keepsTheColour)
        QCOMPARE(editor.View().Image.pixel(probe), shown);
    else
        QVERIFY(editor.View().Image == viewBefore);
}

void TestGameDataCommands::paletteOpensOnTheAreasWorldAndSets()
{
    TestImage image = GameDataTestImage();
    // One ordinary object in an area whose header selects level colour set 5 and enemy colour set
    // 2; the dialog must open with those rows chosen.
    AreaDocument doc = MakeDocument(false, {Normal(1, 3, 5)});
    SetHeaderField(doc.HeaderBits, HeaderFields::LevelColours, 5);
    SetHeaderField(doc.HeaderBits, HeaderFields::EnemyColours, 2);
    image.SetArea(205, doc, 4, 4);  // behind world 7's last level: world slot 7
    Fixture f(image);
    QVERIFY(f.Start());
    // The window must be on area 205, because the dialog takes its world and its sets from the
    // current area.
    QVERIFY(f.window->GetEditor().GoToArea(205).Ok);
    QCOMPARE(WorldOfArea(f.State()), 7);
    QString shownWorld;
    int level = -1;
    int enemy = -1;
    f.Run(QStringLiteral("palettes"), {[&](QDialog &dialog) {
              shownWorld = Child<QLabel>(dialog, QStringLiteral("worldNumber"))->text();
              level = Child<QListWidget>(dialog, QStringLiteral("List2"))->currentRow();
              enemy = Child<QListWidget>(dialog, QStringLiteral("List3"))->currentRow();
              return int(QDialog::Rejected);
          }});
    // The label reads "7" for the world slot 7 that WorldOfArea reported.
    QCOMPARE(shownWorld, QStringLiteral("7"));
    QCOMPARE(level, 5);
    QCOMPARE(enemy, 2);
}

void TestGameDataCommands::worldDivisionOkUpdatesTheWorldStarts()
{
    Fixture f;
    QVERIFY(f.Start());
    const QByteArray before = f.RomBytes();
    // Area 35 lies in world 1 before the change. After world 1's ">" it falls in world 0, and
    // world 2 starts at 40.
    QCOMPARE(WorldOfArea(f.State().Rom.WorldStarts, 35), 1);
    f.Run(QStringLiteral("worlds"), {[](QDialog &dialog) {
              Child<QPushButton>(dialog, QStringLiteral("L7"))->click();  // ">" of world 1
              return int(QDialog::Accepted);
          }});
    // Only one byte of the file changes, and it becomes 4.
    QCOMPARE(Differences(before, f.RomBytes()), QList<qint64>{0x1E023});
    QCOMPARE(int(f.RomBytes()[0x1E023]), 4);
    QCOMPARE(f.State().Rom.WorldStarts[2], 40);
    QCOMPARE(WorldOfArea(f.State().Rom.WorldStarts, 35), 0);
}

void TestGameDataCommands::invalidWorldDivisionOpensWithANote()
{
    TestImage image = GameDataTestImage();
    // With these starts the dialog's note reports that world 1 holds 5 levels, yet the dialog
    // still opens.
    image.WorldStartBytes = {0, 5, 6, 9, 12, 15, 18, 21};
    Fixture f(image);
    QVERIFY(f.Start());
    const QByteArray before = f.RomBytes();
    QString note;
    f.Run(QStringLiteral("worlds"), {[&](QDialog &dialog) {
              note = static_cast<WorldDivisionDialog &>(dialog).Note();
              return int(QDialog::Rejected);
          }});
    QVERIFY2(note.contains(QStringLiteral("world 1 holds 5 levels")), qPrintable(note));
    QCOMPARE(f.RomBytes(), before);  // shown, not written

    // Accepting at once stores the division the dialog opened on, which differs from the bytes
    // read: the byte at 0x1E023 becomes 4.
    f.Run(QStringLiteral("worlds"), {[](QDialog &) { return int(QDialog::Accepted); }});
    QCOMPARE(Differences(before, f.RomBytes()), QList<qint64>{0x1E023});
    QCOMPARE(int(f.RomBytes()[0x1E023]), 4);
}

void TestGameDataCommands::readOnlyImageKeepsTheEdits_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("palettes") << QStringLiteral("palettes")
                              << QStringLiteral("Can't change color palettes!");
    QTest::newRow("characters") << QStringLiteral("characters")
                                << QStringLiteral("Can't change character properties!");
    QTest::newRow("worlds") << QStringLiteral("worlds")
                            << QStringLiteral("Can't change number of levels in worlds!");
    QTest::newRow("power-ups") << QStringLiteral("power-ups")
                               << QStringLiteral("Can't change power-up properties!");
    QTest::newRow("lives") << QStringLiteral("lives")
                           << QStringLiteral("Can't change the number of lives at start!");
}

void TestGameDataCommands::readOnlyImageKeepsTheEdits()
{
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    Fixture f;
    QVERIFY(f.Start());
    const QByteArray before = f.RomBytes();
    const RomTables tables = f.State().Rom;
    // Only read permissions are left on the file, so the write that follows OK cannot succeed.
    QVERIFY(QFile::setPermissions(f.romPath, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // One change in each dialog: a slider, a painted cell, a division button.
    const auto change = [](QDialog &dialog) {
        // The branches run from the most specific name to the fallback: a list named hscr0, a
        // slider named hscr0, the single slider named hscr, the palette picker, and otherwise the
        // worlds dialog's L7 button. XOR with 0x40 always yields a value different from the
        // current one.
        if (auto *names = dialog.findChild<QComboBox *>(QStringLiteral("hscr0")))
            names->setCurrentIndex(names->currentIndex() ^ 0x40);
        else if (auto *slider = dialog.findChild<QSlider *>(QStringLiteral("hscr0")))
            slider->setValue(slider->value() ^ 0x40);
        else if (auto *slider = dialog.findChild<QSlider *>(QStringLiteral("hscr")))
            slider->setValue(slider->value() ^ 0x40);
        else if (auto *picker = dialog.findChild<PictureSurface *>(QStringLiteral("pals2"))) {
            // (250, 60) on the picker is column 15, row 3, which is colour 63. The press at (2, 2)
            // then paints the level grid's first cell with it.
            Press(picker, {250, 60});
            Press(dialog.findChild<PictureSurface *>(QStringLiteral("pals0")), {2, 2});
        } else
            Child<QPushButton>(dialog, QStringLiteral("L7"))->click();
    };
    QList<int> firstValues;
    QList<int> secondValues;
    // Collects every slider position and every list index, plus the first colour of the shown
    // level set for palettes and entry 2 of the division for worlds. The two runs can then be
    // compared as a whole.
    const auto values = [](QDialog &dialog) {
        QList<int> v;
        for (QSlider *slider : dialog.findChildren<QSlider *>())
            v << slider->value();
        for (QComboBox *names : dialog.findChildren<QComboBox *>())
            v << names->currentIndex();
        if (auto *p = qobject_cast<PaletteEditorDialog *>(&dialog))
            v << p->Bytes().Colour(PaletteKind::Level, p->World(), p->LevelSet(), 0);
        if (auto *w = qobject_cast<WorldDivisionDialog *>(&dialog))
            v << w->Division()[2];
        return v;
    };
    // The first handler edits and accepts. The failed write must reopen the dialog with those
    // edits, which the second handler records before rejecting.
    f.Run(entry, {[&](QDialog &dialog) {
                      change(dialog);
                      firstValues = values(dialog);
                      return int(QDialog::Accepted);
                  },
                  [&](QDialog &dialog) {
                      secondValues = values(dialog);
                      return int(QDialog::Rejected);
                  }});
    // Exactly one message is raised, with the row's caption and a text that mentions read-only.
    QCOMPARE(f.prompts.MessageCaptions, QStringList{caption});
    QVERIFY2(f.prompts.MessageTexts.first().contains(QStringLiteral("read-only")),
             qPrintable(f.prompts.MessageTexts.first()));
    QCOMPARE(f.prompts.DialogTitles.size(), 2);  // opened again with the changes
    QCOMPARE(secondValues, firstValues);
    // Nothing reached the file, and the window state kept the tables it loaded.
    QCOMPARE(f.RomBytes(), before);
    QVERIFY(f.State().Rom.LevelPalettes == tables.LevelPalettes);
    QVERIFY(f.State().Rom.WorldStarts == tables.WorldStarts);
}

QTEST_MAIN(TestGameDataCommands)
#include "test_game_data_commands.moc"
