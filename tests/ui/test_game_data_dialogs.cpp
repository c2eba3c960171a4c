// The dialogs of the game-wide editors by themselves: how they close, what they show on opening
// and after a change, the character preview against a clock of the test's own.

#include "core/editing/name_tables.h"
#include "core/gamedata/pickup_preview.h"
#include "core/rom/rom_file.h"
#include "game_data_fixture.h"
#include "main_window_fixture.h"
#include "ui/gamedata/byte_field_dialog.h"
#include "ui/gamedata/byte_setting_dialog.h"
#include "ui/gamedata/character_dialog.h"
#include "ui/gamedata/palette_editor_dialog.h"
#include "ui/gamedata/picture_surface.h"
#include "ui/gamedata/world_division_dialog.h"
#include "view/artwork/artwork.h"
#include "view/gamedata/game_data_pictures.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <memory>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

const NameTables &Names()
{
    static const NameTables names = BuildNameTables();
    return names;
}

PaletteBytes SamplePalettes()
{
    PaletteBytes bytes;
    ReadPaletteBytes(RomFile::FromBytes(TestImage().Build()), bytes);
    return bytes;
}

NesColourArray Greys()
{
    NesColourArray c{};
    for (int n = 0; n < 64; ++n)
        c[std::size_t(n)] = 0xFF000000u + 0x30201u * std::uint32_t(n);
    return c;
}

/** A dialog of each kind, on values of its own. */
std::unique_ptr<QDialog> MakeDialog(const QString &kind)
{
    if (kind == QLatin1String("palettes"))
        return std::make_unique<PaletteEditorDialog>(SamplePalettes(), Greys(), 0, 0, 0);
    if (kind == QLatin1String("characters"))
        return std::make_unique<CharacterDialog>(CharacterSlots{}, BuiltInPreviewSheet());
    if (kind == QLatin1String("enemies"))
        return std::make_unique<ByteFieldDialog>(VariousEnemyForm(), std::vector<std::uint8_t>{},
                                                 Names());
    if (kind == QLatin1String("lives"))
        return std::make_unique<ByteSettingDialog>(LivesSetting(), 3, ExtraLifeLine);
    WorldDivision e = {-1, 0, 3, 6, 9, 12, 15, 18, 21, 22};
    return std::make_unique<WorldDivisionDialog>(e);
}

void Press(QWidget *widget, QPoint pixel, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseButtonPress, pixel, button, button);
    SendMouse(widget, QEvent::MouseButtonRelease, pixel, button, Qt::NoButton);
}

}  // namespace

class TestGameDataDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closing_data();
    void closing();
    void characterValuesAndTexts();
    void characterPreviewFollowsTheClock();
    void byteFieldsShowValuesAndNamesOnOpening();
    void livesLineIsRightFromTheStart_data();
    void livesLineIsRightFromTheStart();
    void palettePickerAndGrids();
    void worldButtonsRepaintTheSquares();
};

void TestGameDataDialogs::closing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    for (const char *kind : {"palettes", "characters", "enemies", "lives", "worlds"}) {
        const QString k = QString::fromLatin1(kind);
        QTest::addRow("%s, OK", kind) << k << QStringLiteral("OK") << int(QDialog::Accepted);
        QTest::addRow("%s, Cancel", kind)
            << k << QStringLiteral("Cancel") << int(QDialog::Rejected);
        QTest::addRow("%s, close box", kind)
            << k << QStringLiteral("close") << int(QDialog::Rejected);
        QTest::addRow("%s, Escape", kind)
            << k << QStringLiteral("Escape") << int(QDialog::Rejected);
        QTest::addRow("%s, Return", kind)
            << k << QStringLiteral("Return") << int(QDialog::Accepted);
    }
}

void TestGameDataDialogs::closing()
{
    QFETCH(QString, kind);
    QFETCH(QString, how);
    QFETCH(int, result);
    std::unique_ptr<QDialog> dialog = MakeDialog(kind);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->setResult(-1);
    if (how == QLatin1String("OK"))
        QTest::mouseClick(Child<QPushButton>(*dialog, QStringLiteral("OK")), Qt::LeftButton);
    else if (how == QLatin1String("Cancel"))
        // The lives and title-card dialogs name their Cancel button "cancel".
        (dialog->findChild<QPushButton *>(QStringLiteral("Cancel"))
             ? dialog->findChild<QPushButton *>(QStringLiteral("Cancel"))
             : Child<QPushButton>(*dialog, QStringLiteral("cancel")))
            ->click();
    else if (how == QLatin1String("close"))
        dialog->close();
    else
        QTest::keyClick(dialog.get(),
                        how == QLatin1String("Escape") ? Qt::Key_Escape : Qt::Key_Return);
    QCOMPARE(dialog->result(), result);
    QVERIFY(!dialog->isVisible());
}

void TestGameDataDialogs::characterValuesAndTexts()
{
    CharacterSlots slots{};
    slots[0][6] = 0xB0;
    slots[0][13] = 0xB0;
    slots[0][0] = 12;
    CharacterDialog dialog(slots, BuiltInPreviewSheet());
    QCOMPARE(Child<QLabel>(dialog, QStringLiteral("v1"))->text(), QStringLiteral("-80"));
    QCOMPARE(Child<QLabel>(dialog, QStringLiteral("v0"))->text(), QStringLiteral("176"));
    QCOMPARE(Child<QLineEdit>(dialog, QStringLiteral("pk0"))->text(), QStringLiteral("12"));

    Child<QSlider>(dialog, QStringLiteral("hscr7"))->setValue(0xF0);
    QCOMPARE(Child<QLabel>(dialog, QStringLiteral("v7"))->text(), QStringLiteral("-16"));
    QCOMPARE(int(dialog.Slots()[0][17]), 0xF0);

    QLineEdit *box = Child<QLineEdit>(dialog, QStringLiteral("pk2"));
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("300"));
    QCOMPARE(box->text(), QStringLiteral("255"));
    QCOMPARE(int(dialog.Slots()[0][2]), 255);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString());
    QCOMPARE(int(dialog.Slots()[0][2]), 0);
    QTest::keyClicks(box, QStringLiteral("7x"));
    QCOMPARE(box->text(), QStringLiteral("7"));

    // Toad is the third button and record 1; the buttons show which one is chosen.
    Child<QPushButton>(dialog, QStringLiteral("Ch2"))->click();
    QCOMPARE(dialog.ChosenSlot(), 2);
    QCOMPARE(Child<QLineEdit>(dialog, QStringLiteral("pk0"))->text(), QStringLiteral("0"));
    QVERIFY(Child<QPushButton>(dialog, QStringLiteral("Ch2"))
                ->styleSheet()
                .contains(QStringLiteral("192")));
    QVERIFY(Child<QPushButton>(dialog, QStringLiteral("Ch0"))
                ->styleSheet()
                .contains(QStringLiteral("128")));
    QCOMPARE(int(dialog.Slots()[0][2]), 7);
}

void TestGameDataDialogs::characterPreviewFollowsTheClock()
{
    qint64 now = 40000;
    CharacterSlots slots{};
    for (CharacterRecord &r : slots)
        for (int b = 0; b < kPickupTimeCount; ++b)
            r[std::size_t(b)] = 6;  // 100 ms each
    CharacterDialog dialog(slots, BuiltInPreviewSheet(), [&now] { return now; });
    const auto frameAfter = [&](qint64 ms) {
        now += ms;
        dialog.Tick();
        return dialog.PreviewFrame();
    };
    QCOMPARE(dialog.PreviewFrame(), 1);
    QCOMPARE(frameAfter(1000), 1);
    QCOMPARE(frameAfter(1), 2);
    QCOMPARE(frameAfter(83), 3);  // frame 3 began at 1083
    // The last pick-up box governs frame 3: typed now, it counts from the next tick on.
    QLineEdit *last = Child<QLineEdit>(dialog, QStringLiteral("pk5"));
    last->selectAll();
    QTest::keyClicks(last, QStringLiteral("30"));  // 500 ms
    QCOMPARE(frameAfter(150), 3);
    QCOMPARE(frameAfter(349), 3);  // 500 ms into frame 3
    QCOMPARE(frameAfter(1), 4);    // frame 4 began at 1583, 1 ms ago
    // The picture is the chosen character's frame; another character keeps the timing.
    QVERIFY(Child<PictureSurface>(dialog, QStringLiteral("pickup"))->Picture() ==
            PaintPreviewFrame(BuiltInPreviewSheet(), 0, 4));
    Child<QPushButton>(dialog, QStringLiteral("Ch3"))->click();
    QCOMPARE(dialog.PreviewFrame(), 4);
    QVERIFY(Child<PictureSurface>(dialog, QStringLiteral("pickup"))->Picture() ==
            PaintPreviewFrame(BuiltInPreviewSheet(), 3, 4));
    // A long pause (a busy machine): the frame is where the clock says, not one further.
    const qint64 turn = 1000 + 83 + 6 * 100 + 500;  // the Princess's own pick-up times
    QCOMPARE(frameAfter(2 * turn + 99), 4);         // 100 ms into frame 4, which lasts 100
    QCOMPARE(frameAfter(1), 5);
}

void TestGameDataDialogs::byteFieldsShowValuesAndNamesOnOpening()
{
    std::vector<std::uint8_t> weapons(EnemyWeaponsForm().Fields.size(), 0);
    weapons[0] = 0x0A;
    weapons[1] = 0xFF;
    ByteFieldDialog weaponsDialog(EnemyWeaponsForm(), weapons, Names());
    QCOMPARE(weaponsDialog.windowTitle(), QStringLiteral("Edit enemy properties"));
    QCOMPARE(Child<QLabel>(weaponsDialog, QStringLiteral("v0"))->text(), QStringLiteral("0A"));
    QCOMPARE(Child<QLabel>(weaponsDialog, QStringLiteral("d0"))->text(),
             Names().EnemyNameTable[10]);
    QCOMPARE(Child<QLabel>(weaponsDialog, QStringLiteral("v1"))->text(), QStringLiteral("FF"));
    // A byte of 0, the slider's own start, is shown too.
    QCOMPARE(Child<QLabel>(weaponsDialog, QStringLiteral("d2"))->text(), Names().EnemyNameTable[0]);

    ByteFieldDialog boss(BossHealthForm(), std::vector<std::uint8_t>(10, 0), Names());
    QCOMPARE(Child<QLabel>(boss, QStringLiteral("v0"))->text(), QStringLiteral("1"));
    QCOMPARE(Child<QLabel>(boss, QStringLiteral("v6"))->text(), QStringLiteral("0"));
    QVERIFY(!boss.findChild<QLabel *>(QStringLiteral("d0")));
    Child<QSlider>(boss, QStringLiteral("hscr8"))->setValue(0xF0);
    QCOMPARE(Child<QLabel>(boss, QStringLiteral("v8"))->text(), QStringLiteral("-16"));
    QCOMPARE(boss.Values()[8], std::uint8_t(0xF0));
    bool warned = false;
    for (QLabel *label : boss.findChildren<QLabel *>())
        warned =
            warned || label->text() == QStringLiteral("(Warning : changing this messes up with "
                                                      "the bomb explosion graphics)");
    QVERIFY(warned);

    ByteFieldDialog various(VariousEnemyForm(), std::vector<std::uint8_t>(20, 0), Names());
    QCOMPARE(Child<QLabel>(various, QStringLiteral("d4"))->text(), QStringLiteral("No sound"));
    Child<QSlider>(various, QStringLiteral("hscr10"))->setValue(192);
    QCOMPARE(Child<QLabel>(various, QStringLiteral("d10"))->text(), QStringLiteral("Stopwatch"));

    std::vector<std::uint8_t> powerUps(15, 0);
    powerUps[0] = 0x46;
    powerUps[3] = 7;
    ByteFieldDialog power(PowerUpForm(), powerUps, Names());
    QCOMPARE(power.windowTitle(), QStringLiteral("Edit power-up properties"));
    QCOMPARE(Child<QLabel>(power, QStringLiteral("v0"))->text(), QStringLiteral("46"));
    QCOMPARE(Child<QLabel>(power, QStringLiteral("d0"))->text(), Names().EnemyNameTable[70]);
    QCOMPARE(Child<QLabel>(power, QStringLiteral("v3"))->text(), QStringLiteral("007"));
    QVERIFY(!power.findChild<QLabel *>(QStringLiteral("d3")));
}

void TestGameDataDialogs::livesLineIsRightFromTheStart_data()
{
    QTest::addColumn<int>("lives");
    QTest::addColumn<QString>("line");
    QTest::newRow("3") << 3 << QStringLiteral("(Extra life : 02)");
    QTest::newRow("1") << 1 << QStringLiteral("(Extra life : 00)");
    QTest::newRow("100") << 100 << QStringLiteral("(Extra life : 99)");
    QTest::newRow("101") << 101 << QStringLiteral("(Extra life : A0)");
    QTest::newRow("255") << 255 << QStringLiteral("(Extra life : P4)");
    QTest::newRow("0") << 0 << QStringLiteral("(Extra life : P5)");
}

void TestGameDataDialogs::livesLineIsRightFromTheStart()
{
    QFETCH(int, lives);
    QFETCH(QString, line);
    ByteSettingDialog opened(LivesSetting(), std::uint8_t(lives), ExtraLifeLine);
    QCOMPARE(Child<QLabel>(opened, QStringLiteral("l2"))->text(), line);
    QCOMPARE(Child<QLabel>(opened, QStringLiteral("v"))->text(), QString::number(lives));
    ByteSettingDialog moved(LivesSetting(), std::uint8_t(lives == 50 ? 51 : 50), ExtraLifeLine);
    Child<QSlider>(moved, QStringLiteral("hscr"))->setValue(lives);
    QCOMPARE(Child<QLabel>(moved, QStringLiteral("l2"))->text(), line);
    QCOMPARE(int(moved.Value()), lives);
    // The title card has no such line.
    ByteSettingDialog title(TitleCardSetting(), 60);
    QVERIFY(!title.findChild<QLabel *>(QStringLiteral("l2")));
    QCOMPARE(title.windowTitle(), QStringLiteral("Title card display time"));
}

void TestGameDataDialogs::palettePickerAndGrids()
{
    const NesColourArray nes = Greys();
    PaletteEditorDialog dialog(SamplePalettes(), nes, 9, 7, 3);
    QCOMPARE(dialog.World(), 6);
    QCOMPARE(dialog.PickedColour(), 0);
    auto *picker = Child<PictureSurface>(dialog, QStringLiteral("pals2"));
    auto *levelGrid = Child<PictureSurface>(dialog, QStringLiteral("pals0"));
    auto *enemyGrid = Child<PictureSurface>(dialog, QStringLiteral("pals1"));

    // Enemy palette 3 of world 7 lies behind the table: shown, not changed.
    const PaletteBytes before = dialog.Bytes();
    Press(enemyGrid, {5, 5});
    QVERIFY(dialog.Bytes() == before);

    // A cell clicked before any pick gets colour 0.
    Press(levelGrid, {40, 40});
    QCOMPARE(dialog.Bytes().Colour(PaletteKind::Level, 6, 7, 10), 0);

    // Any button picks; a drag with the left button follows the pointer and stays on the picker.
    Press(picker, {16 * 5 + 1, 16 * 2 + 1}, Qt::MiddleButton);
    QCOMPARE(dialog.PickedColour(), 0x25);
    SendMouse(picker, QEvent::MouseMove, {16 * 7 + 3, 16 + 3}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dialog.PickedColour(), 0x17);
    SendMouse(picker, QEvent::MouseMove, {400, 200}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dialog.PickedColour(), 63);
    SendMouse(picker, QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(dialog.PickedColour(), 63);  // moving without the button picks nothing
    QCOMPARE(picker->Picture(), PaintColourPicker(nes, 63));

    // Painting level palette 7 shows in enemy palette 1 of the same world at once.
    Child<QListWidget>(dialog, QStringLiteral("List3"))->setCurrentRow(1);
    Press(levelGrid, {16 * 1 + 2, 16 * 3 + 2}, Qt::RightButton);
    QCOMPARE(dialog.Bytes().Colour(PaletteKind::Enemy, 6, 1, 1), 63);
    QCOMPARE(enemyGrid->Picture(), PaintPaletteGrid(dialog.Bytes(), nes, PaletteKind::Enemy, 6, 1));

    // The scroll bar moves the grids and the label to another world; the sets stay chosen.
    Child<QScrollBar>(dialog, QStringLiteral("HScroll1"))->setValue(1);
    QCOMPARE(Child<QLabel>(dialog, QStringLiteral("worldNumber"))->text(), QStringLiteral("2"));
    QCOMPARE(levelGrid->Picture(), PaintPaletteGrid(dialog.Bytes(), nes, PaletteKind::Level, 1, 7));
    QCOMPARE(dialog.LevelSet(), 7);
}

void TestGameDataDialogs::worldButtonsRepaintTheSquares()
{
    WorldDivisionDialog dialog({-1, 0, 3, 6, 9, 12, 15, 18, 21, 22});
    QVERIFY(dialog.Note().isEmpty());
    const auto colour = [&](int n) {
        return Child<QFrame>(dialog, QStringLiteral("Sh%1").arg(n))
            ->palette()
            .color(QPalette::Window);
    };
    const QColor yellow(255, 234, 0);
    const QColor grey(64, 64, 64);
    const QColor lilac(206, 202, 254);
    QCOMPARE(colour(3), grey);                                  // world 1, level 3
    QCOMPARE(colour(21 + 3), yellow);                           // world 2, level 3
    QCOMPARE(colour(147), lilac);                               // start row, level 0
    QCOMPARE(colour(168 + 20), lilac);                          // end row, level 20
    Child<QPushButton>(dialog, QStringLiteral("L7"))->click();  // ">" of world 1
    QCOMPARE(colour(3), yellow);
    QCOMPARE(colour(21 + 3), grey);
    Child<QPushButton>(dialog, QStringLiteral("L16"))->click();  // "<" of the end
    QCOMPARE(colour(168 + 20), grey);
    QCOMPARE(colour(168 + 19), lilac);
    QCOMPARE(dialog.Division()[8], 20);
}

QTEST_MAIN(TestGameDataDialogs)
#include "test_game_data_dialogs.moc"
