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

#include <QComboBox>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// Builds each game-data dialog on its own, without a main window, and checks its widgets by object
// name. The tests cover how OK, Cancel, the close box, Escape and Return end each dialog, what the
// labels show for given bytes, and what is stored after a slider, list, text box or mouse press
// changes a value. The helpers in the anonymous namespace supply shared inputs: name tables built
// once, palette bytes read from a default test image, a grey colour table, and one dialog per kind
// from MakeDialog. The character dialog takes a clock function, so the preview test moves time
// forward itself and calls Tick() instead of waiting.
const NameTables &Names()
{
    static const NameTables names = BuildNameTables();
    return names;
}

PaletteBytes SamplePalettes()
{
    // The palettes come from a default TestImage built in memory, so the dialogs see real table
    // bytes without any file.
    PaletteBytes bytes;
    ReadPaletteBytes(RomFile::FromBytes(TestImage().Build()), bytes);
    return bytes;
}

NesColourArray Greys()
{
    // Colour n gets red 3n, green 2n and blue n. With n at most 63 no channel exceeds 189, so the
    // channels never carry into each other and all 64 colours differ.
    NesColourArray c{};
    for (int n = 0; n < 64; ++n)
        c[std::size_t(n)] = 0xFF000000u + 0x30201u * std::uint32_t(n);
    return c;
}

/** A dialog of each kind, on values of its own. */
std::unique_ptr<QDialog> MakeDialog(const QString &kind)
{
    // Each kind gets neutral inputs: world and both sets 0 for palettes, zeroed character slots,
    // an empty byte list for enemies, and 3 lives.
    if (kind == QLatin1String("palettes"))
        return std::make_unique<PaletteEditorDialog>(SamplePalettes(), Greys(), 0, 0, 0);
    if (kind == QLatin1String("characters"))
        return std::make_unique<CharacterDialog>(CharacterSlots{}, BuiltInPreviewSheet());
    if (kind == QLatin1String("enemies"))
        return std::make_unique<ByteFieldDialog>(VariousEnemyForm(), std::vector<std::uint8_t>{},
                                                 Names());
    if (kind == QLatin1String("lives"))
        return std::make_unique<ByteSettingDialog>(LivesSetting(), 3, ExtraLifeLine);
    // Any kind not matched above, "worlds" included, falls through to this world division.
    WorldDivision e = {-1, 0, 3, 6, 9, 12, 15, 18, 21, 22};
    return std::make_unique<WorldDivisionDialog>(e);
}

/** A byte as the dialogs show it beside its value: "0xF0". */
QString HexText(int byte)
{
    // For example 7 gives "0x07" and 0xf0 gives "0xF0": hex in capitals, padded to two digits.
    return QStringLiteral("0x") + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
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
    void signedSlidersRunFromMinus128To127_data();
    void signedSlidersRunFromMinus128To127();
    void pickupBoxTakesANumberAsTypedAndCleansUpOnLeave_data();
    void pickupBoxTakesANumberAsTypedAndCleansUpOnLeave();
    void titleCardTakes0To127();
    void livesLineIsRightFromTheStart_data();
    void livesLineIsRightFromTheStart();
    void palettePickerAndGrids();
    void paletteSetsNamedAndColoursInHex();
    void worldButtonsRepaintTheSquares();
};

void TestGameDataDialogs::closing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    // Five kinds times five ways of closing make 25 rows. Return is expected to accept, as OK
    // does; the other three ways reject.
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
    // -1 is neither Accepted nor Rejected, so the final comparison fails unless the chosen way of
    // closing sets the result itself.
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
    // The dialog must also be hidden, not merely carry a result.
    QCOMPARE(dialog->result(), result);
    QVERIFY(!dialog->isVisible());
}

void TestGameDataDialogs::characterValuesAndTexts()
{
    // Byte 6 holds 0xB0 and shows on slider 1 as signed -80. Byte 13 holds the same byte and shows
    // on slider 0 unsigned as 176. Byte 0 appears in pick-up box pk0.
    CharacterSlots slots{};
    slots[0][6] = 0xB0;
    slots[0][13] = 0xB0;
    slots[0][0] = 12;
    CharacterDialog dialog(slots, BuiltInPreviewSheet());
    QCOMPARE(Child<QLabel>(dialog, QStringLiteral("v1"))->text(), QStringLiteral("-80"));
    QCOMPARE(Child<QLabel>(dialog, QStringLiteral("v0"))->text(), QStringLiteral("176"));
    QCOMPARE(Child<QLineEdit>(dialog, QStringLiteral("pk0"))->text(), QStringLiteral("12"));

    // Slider 7 writes byte 17: -16 is stored as 256 - 16 = 240 = 0xF0.
    Child<QSlider>(dialog, QStringLiteral("hscr7"))->setValue(-16);
    QCOMPARE(Child<QLabel>(dialog, QStringLiteral("v7"))->text(), QStringLiteral("-16"));
    QCOMPARE(Child<QLabel>(dialog, QStringLiteral("h7"))->text(), QStringLiteral("0xF0"));
    QCOMPARE(int(dialog.Slots()[0][17]), 0xF0);

    QLineEdit *box = Child<QLineEdit>(dialog, QStringLiteral("pk2"));
    // Clearing the box stores 0 at once, and each keystroke stores the new number without waiting
    // for the box to lose focus.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString());
    QCOMPARE(int(dialog.Slots()[0][2]), 0);
    QTest::keyClicks(box, QStringLiteral("7"));
    QCOMPARE(int(dialog.Slots()[0][2]), 7);

    // Toad is the third button and record 1; the buttons show which one is chosen.
    Child<QPushButton>(dialog, QStringLiteral("Ch2"))->click();
    // Choosing another character shows that character's bytes (pk0 reads 0) and keeps Mario's
    // edited byte 2 at 7.
    QCOMPARE(dialog.ChosenSlot(), 2);
    QCOMPARE(Child<QLineEdit>(dialog, QStringLiteral("pk0"))->text(), QStringLiteral("0"));
    // The chosen button's style sheet carries 192, and the others carry 128.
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
    // The clock starts well above zero, and frame 1 still lasts a full 1000 ms, so frame times are
    // counted from the time read when the dialog was built.
    qint64 now = 40000;
    CharacterSlots slots{};
    for (CharacterRecord &r : slots)
        for (int b = 0; b < kPickupTimeCount; ++b)
            r[std::size_t(b)] = 6;  // 100 ms each
    CharacterDialog dialog(slots, BuiltInPreviewSheet(), [&now] { return now; });
    // Moves the test clock forward, lets the dialog read it through Tick(), and returns the frame
    // it then shows.
    const auto frameAfter = [&](qint64 ms) {
        now += ms;
        dialog.Tick();
        return dialog.PreviewFrame();
    };
    QCOMPARE(dialog.PreviewFrame(), 1);
    // A frame still shows at the exact millisecond it ends and gives way one millisecond later:
    // frame 1 shows at 1000 ms, frame 2 at 1001.
    QCOMPARE(frameAfter(1000), 1);
    QCOMPARE(frameAfter(1), 2);
    QCOMPARE(frameAfter(83), 3);  // frame 3 began at 1083
    // The last pick-up box governs frame 3: typed now, it counts from the next tick on.
    QLineEdit *last = Child<QLineEdit>(dialog, QStringLiteral("pk5"));
    last->selectAll();
    // 30 frames of 1/60 s make 500 ms, so frame 3, begun at 1083, now ends at 1583.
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
    // Enemy and item numbers are lists of names, each with its number; entry n is number n.
    std::vector<std::uint8_t> weapons(EnemyWeaponsForm().Fields.size(), 0);
    // Entry 0 is 0x0A and entry 1 is 0xFF, the list's last index; every other entry is 0.
    weapons[0] = 0x0A;
    weapons[1] = 0xFF;
    ByteFieldDialog weaponsDialog(EnemyWeaponsForm(), weapons, Names());
    QCOMPARE(weaponsDialog.windowTitle(), QStringLiteral("Edit enemy properties"));
    auto *birdo = Child<QComboBox>(weaponsDialog, QStringLiteral("hscr0"));
    QCOMPARE(birdo->count(), 256);
    // The list text is the byte as two capital hex digits, then two spaces, then the name at that
    // index: 0x0A gives "0A  " followed by name 10.
    QCOMPARE(birdo->currentText(), QStringLiteral("0A  ") + Names().EnemyNameTable[10]);
    QCOMPARE(Child<QComboBox>(weaponsDialog, QStringLiteral("hscr1"))->currentIndex(), 0xFF);
    // A byte of 0, the list's own start, is shown too.
    QCOMPARE(Child<QComboBox>(weaponsDialog, QStringLiteral("hscr2"))->currentText(),
             QStringLiteral("00  ") + Names().EnemyNameTable[0]);
    // This form has lists only and no slider.
    QVERIFY(!weaponsDialog.findChild<QSlider *>());
    birdo->setCurrentIndex(0x3C);
    QCOMPARE(weaponsDialog.Values()[0], std::uint8_t(0x3C));
    QCOMPARE(weaponsDialog.Values()[1], std::uint8_t(0xFF));

    ByteFieldDialog boss(BossHealthForm(), std::vector<std::uint8_t>(10, 0), Names());
    // A zero byte reads "1" on field 0 but "0" on field 6, and field 0 has no d0 description
    // label.
    QCOMPARE(Child<QLabel>(boss, QStringLiteral("v0"))->text(), QStringLiteral("1"));
    QCOMPARE(Child<QLabel>(boss, QStringLiteral("h0"))->text(), QStringLiteral("0x00"));
    QCOMPARE(Child<QLabel>(boss, QStringLiteral("v6"))->text(), QStringLiteral("0"));
    QVERIFY(!boss.findChild<QLabel *>(QStringLiteral("d0")));
    Child<QSlider>(boss, QStringLiteral("hscr8"))->setValue(-16);
    QCOMPARE(Child<QLabel>(boss, QStringLiteral("v8"))->text(), QStringLiteral("-16"));
    QCOMPARE(Child<QLabel>(boss, QStringLiteral("h8"))->text(), QStringLiteral("0xF0"));
    QCOMPARE(boss.Values()[8], std::uint8_t(0xF0));
    bool warned = false;
    // The warning is found by scanning all the labels, since its object name is not known here.
    for (QLabel *label : boss.findChildren<QLabel *>())
        warned =
            warned || label->text() == QStringLiteral("(Warning : changing this messes up with "
                                                      "the bomb explosion graphics)");
    QVERIFY(warned);

    ByteFieldDialog various(VariousEnemyForm(), std::vector<std::uint8_t>(20, 0), Names());
    // This form describes some bytes in words on a "d" label, and the text follows the slider: 192
    // on slider 10 reads "Stopwatch", with "0xC0" beside it.
    QCOMPARE(Child<QLabel>(various, QStringLiteral("d4"))->text(), QStringLiteral("No sound"));
    Child<QSlider>(various, QStringLiteral("hscr10"))->setValue(192);
    QCOMPARE(Child<QLabel>(various, QStringLiteral("d10"))->text(), QStringLiteral("Stopwatch"));
    QCOMPARE(Child<QLabel>(various, QStringLiteral("h10"))->text(), QStringLiteral("0xC0"));
    // Times say their unit, on the line of their field.
    const auto lineOf = [&various](QWidget *widget) {
        return various.mapFromGlobal(widget->mapToGlobal(QPoint(0, widget->height() / 2))).y();
    };
    // adjustSize lays the dialog out, so the positions are final before they are measured.
    various.adjustSize();
    int unitsOnTimeLines = 0;
    // A units label counts only if its middle lies within 4 pixels of label t1's middle; exactly
    // one such label must exist.
    for (QLabel *label : various.findChildren<QLabel *>())
        if (label->text() == QStringLiteral("frames of 1/60 s"))
            unitsOnTimeLines +=
                std::abs(lineOf(label) - lineOf(Child<QLabel>(various, QStringLiteral("t1")))) < 4
                    ? 1
                    : 0;
    QCOMPARE(unitsOnTimeLines, 1);  // "Birdo's spitting time :"

    std::vector<std::uint8_t> powerUps(15, 0);
    powerUps[0] = 0x46;
    powerUps[3] = 7;
    ByteFieldDialog power(PowerUpForm(), powerUps, Names());
    QCOMPARE(power.windowTitle(), QStringLiteral("Edit power-up properties"));
    // 0x46 is 70, so the list shows "46  " followed by name 70.
    QCOMPARE(Child<QComboBox>(power, QStringLiteral("hscr0"))->currentText(),
             QStringLiteral("46  ") + Names().EnemyNameTable[70]);
    // Field 3 pads its value to three digits and has no description label.
    QCOMPARE(Child<QLabel>(power, QStringLiteral("v3"))->text(), QStringLiteral("007"));
    QCOMPARE(Child<QLabel>(power, QStringLiteral("h3"))->text(), QStringLiteral("0x07"));
    QVERIFY(!power.findChild<QLabel *>(QStringLiteral("d3")));
}

void TestGameDataDialogs::signedSlidersRunFromMinus128To127_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    // Each row gives a stored byte and the slider position and value text the dialog must open
    // with. The hex label always shows the byte itself.
    QTest::newRow("enemy speed, left end") << "boss"
                                           << "hscr8" << 0x80 << -128 << "-128";
    QTest::newRow("enemy speed, right end") << "boss"
                                            << "hscr8" << 0x7F << 127 << "127";
    QTest::newRow("enemy speed, -1 next to 0") << "boss"
                                               << "hscr8" << 0xFF << -1 << "-1";
    QTest::newRow("hits, unsigned right end") << "boss"
                                              << "hscr6" << 0xFF << 255 << "255";
    QTest::newRow("Mario's jump, left end") << "characters"
                                            << "hscr1" << 0x80 << -128 << "-128";
    QTest::newRow("Mario's jump, right end") << "characters"
                                             << "hscr1" << 0x7F << 127 << "127";
    QTest::newRow("floating time, unsigned") << "characters"
                                             << "hscr0" << 0xF0 << 240 << "240";
}

void TestGameDataDialogs::signedSlidersRunFromMinus128To127()
{
    QFETCH(QString, kind);
    QFETCH(QString, slider);
    QFETCH(int, byte);
    QFETCH(int, position);
    QFETCH(QString, shown);
    const bool characters = kind == QLatin1String("characters");
    // The suffix after "hscr" is the field number, so "hscr8" gives 8. For characters, that number
    // indexes CharacterSliders() to find the record byte the slider edits.
    const int k = slider.mid(4).toInt();
    CharacterSlots slots{};
    std::vector<std::uint8_t> values(10, 0);
    if (characters)
        slots[0][std::size_t(CharacterSliders()[std::size_t(k)].Byte)] = std::uint8_t(byte);
    else
        values[std::size_t(k)] = std::uint8_t(byte);
    std::unique_ptr<QDialog> dialog;
    if (characters)
        dialog = std::make_unique<CharacterDialog>(slots, BuiltInPreviewSheet());
    else
        dialog = std::make_unique<ByteFieldDialog>(BossHealthForm(), values, Names());
    auto *track = Child<QSlider>(*dialog, slider);
    QCOMPARE(track->value(), position);
    QCOMPARE(Child<QLabel>(*dialog, QStringLiteral("v%1").arg(k))->text(), shown);
    QCOMPARE(Child<QLabel>(*dialog, QStringLiteral("h%1").arg(k))->text(), HexText(byte));
    // The ends of the track are the smallest and the largest number.
    const bool isSigned = position < 0 || track->minimum() < 0;
    QCOMPARE(track->minimum(), isSigned ? -128 : 0);
    QCOMPARE(track->maximum(), isSigned ? 127 : 255);
    // Moved to an end and back, the byte is the one the end stands for.
    track->setValue(track->minimum());
    const auto stored = [&]() -> int {
        if (characters)
            return static_cast<CharacterDialog &>(*dialog)
                .Slots()[0][std::size_t(CharacterSliders()[std::size_t(k)].Byte)];
        return static_cast<ByteFieldDialog &>(*dialog).Values()[std::size_t(k)];
    };
    // The track's ends map to bytes by two's complement, -128 to 0x80 and 127 to 0x7F. An unsigned
    // track maps 0 and 255 to themselves.
    QCOMPARE(stored(), isSigned ? 0x80 : 0x00);
    track->setValue(track->maximum());
    QCOMPARE(stored(), isSigned ? 0x7F : 0xFF);
}

void TestGameDataDialogs::pickupBoxTakesANumberAsTypedAndCleansUpOnLeave_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whileTyping");  // the box's text before it is left
    QTest::addColumn<int>("valueWhileTyping");
    QTest::addColumn<QString>("left");  // the box's text once it is left
    QTest::addColumn<int>("value");
    // The box keeps any text while typing and stores the number read from it; leaving the box
    // replaces the text with the stored number. In these rows a leading minus gives 0, 2.5 gives
    // 2, 7.6 gives 8, 300 is held at 255, trailing letters are dropped, and text without a number
    // gives 0.
    QTest::newRow("a number") << "42"
                              << "42" << 42 << "42" << 42;
    QTest::newRow("a minus sign first") << "-5"
                                        << "-5" << 0 << "0" << 0;
    QTest::newRow("a fraction") << "2.5"
                                << "2.5" << 2 << "2" << 2;
    QTest::newRow("a fraction rounded up") << "7.6"
                                           << "7.6" << 8 << "8" << 8;
    QTest::newRow("too large") << "300"
                               << "300" << 255 << "255" << 255;
    QTest::newRow("letters after the number") << "12ab"
                                              << "12ab" << 12 << "12" << 12;
    QTest::newRow("no number") << "x"
                               << "x" << 0 << "0" << 0;
}

void TestGameDataDialogs::pickupBoxTakesANumberAsTypedAndCleansUpOnLeave()
{
    QFETCH(QString, typed);
    QFETCH(QString, whileTyping);
    QFETCH(int, valueWhileTyping);
    QFETCH(QString, left);
    QFETCH(int, value);
    // Each row runs twice: once leaving the box by moving focus to pk3, once by OK. Both must tidy
    // the text.
    for (const bool byOk : {false, true}) {
        CharacterSlots slots{};
        // The 99 in byte 2 is replaced by whatever the row types, because the box's text is
        // selected first.
        slots[0][2] = 99;
        CharacterDialog dialog(slots, BuiltInPreviewSheet());
        dialog.show();
        // The window must be active for the focus changes to reach the box.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit *box = Child<QLineEdit>(dialog, QStringLiteral("pk2"));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), whileTyping);
        QCOMPARE(int(dialog.Slots()[0][2]), valueWhileTyping);
        QCOMPARE(Child<QLabel>(dialog, QStringLiteral("pkh2"))->text(), HexText(valueWhileTyping));
        if (byOk)
            Child<QPushButton>(dialog, QStringLiteral("OK"))->click();
        else
            Child<QLineEdit>(dialog, QStringLiteral("pk3"))->setFocus();
        QCOMPARE(box->text(), left);
        QCOMPARE(int(dialog.Slots()[0][2]), value);
        // Moving focus leaves the dialog open, so its result stays Rejected; OK accepts it.
        QCOMPARE(dialog.result(), byOk ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
}

void TestGameDataDialogs::titleCardTakes0To127()
{
    // 90 shows as 0x5A and as 90 frames in the description line.
    ByteSettingDialog title(TitleCardSetting(), 90, TitleCardTimeText);
    auto *slider = Child<QSlider>(title, QStringLiteral("hscr"));
    QCOMPARE(slider->maximum(), 127);
    QCOMPARE(Child<QLabel>(title, QStringLiteral("h"))->text(), QStringLiteral("0x5A"));
    QVERIFY2(Child<QLabel>(title, QStringLiteral("l2"))
                 ->text()
                 .contains(QStringLiteral("90 frames of 1/60 s")),
             qPrintable(Child<QLabel>(title, QStringLiteral("l2"))->text()));
    slider->setValue(127);
    QCOMPARE(int(title.Value()), 127);
    // A byte beyond 127 from a hand-edited image is kept until the slider moves, and said to be
    // a one-frame card.
    ByteSettingDialog odd(TitleCardSetting(), 200, TitleCardTimeText);
    // The byte is kept as given until the slider moves; then the slider's own value is stored.
    QCOMPARE(int(odd.Value()), 200);
    QVERIFY(
        Child<QLabel>(odd, QStringLiteral("l2"))->text().startsWith(QStringLiteral("one frame")));
    Child<QSlider>(odd, QStringLiteral("hscr"))->setValue(100);
    QCOMPARE(int(odd.Value()), 100);
    // Lives keep the whole byte.
    ByteSettingDialog lives(LivesSetting(), 255, ExtraLifeLine);
    // The lives slider reaches 255, unlike the title card's 127.
    QCOMPARE(Child<QSlider>(lives, QStringLiteral("hscr"))->value(), 255);
}

void TestGameDataDialogs::livesLineIsRightFromTheStart_data()
{
    QTest::addColumn<int>("lives");
    QTest::addColumn<QString>("line");
    // Expected texts for values at both ends of the byte and at points where the shown text
    // changes form.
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
    // The second dialog opens on a different value, so setValue really moves the slider and the
    // line is recomputed after a change.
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
    // A world argument of 9 opens on World() 6, with level set 7 and enemy set 3 chosen and
    // nothing picked yet.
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
    // (40, 40) on the level grid is column 2, row 2, index 2 * 4 + 2 = 10.
    QCOMPARE(dialog.Bytes().Colour(PaletteKind::Level, 6, 7, 10), 0);

    // Any button picks; a drag with the left button follows the pointer and stays on the picker.
    Press(picker, {16 * 5 + 1, 16 * 2 + 1}, Qt::MiddleButton);
    // (81, 33) is column 5, row 2, so colour 0x25. Moves with the left button held then pick 0x17
    // at column 7, row 1, and 63 at a point beyond the picker, which counts as its last cell.
    QCOMPARE(dialog.PickedColour(), 0x25);
    SendMouse(picker, QEvent::MouseMove, {16 * 7 + 3, 16 + 3}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dialog.PickedColour(), 0x17);
    SendMouse(picker, QEvent::MouseMove, {400, 200}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dialog.PickedColour(), 63);
    SendMouse(picker, QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(dialog.PickedColour(), 63);  // moving without the button picks nothing
    // The picker repaints itself to mark colour 63.
    QCOMPARE(picker->Picture(), PaintColourPicker(nes, 63));

    // Painting level palette 7 shows in enemy palette 1 of the same world at once.
    Child<QListWidget>(dialog, QStringLiteral("List3"))->setCurrentRow(1);
    // With enemy set 1 chosen, colour 13 of level set 7 is the same byte as colour 1 of enemy set
    // 1, so the enemy grid repaints from it at once.
    Press(levelGrid, {16 * 1 + 2, 16 * 3 + 2}, Qt::RightButton);
    QCOMPARE(dialog.Bytes().Colour(PaletteKind::Enemy, 6, 1, 1), 63);
    QCOMPARE(enemyGrid->Picture(), PaintPaletteGrid(dialog.Bytes(), nes, PaletteKind::Enemy, 6, 1));

    // The scroll bar moves the grids and the label to another world; the sets stay chosen.
    Child<QScrollBar>(dialog, QStringLiteral("HScroll1"))->setValue(1);
    // Scroll value 1 is world index 1, labelled "2"; the grid repaints for it with level set 7
    // still chosen.
    QCOMPARE(Child<QLabel>(dialog, QStringLiteral("worldNumber"))->text(), QStringLiteral("2"));
    QCOMPARE(levelGrid->Picture(), PaintPaletteGrid(dialog.Bytes(), nes, PaletteKind::Level, 1, 7));
    QCOMPARE(dialog.LevelSet(), 7);
}

void TestGameDataDialogs::paletteSetsNamedAndColoursInHex()
{
    // World 1 with level set 0 and enemy set 0, so the lists open on known rows.
    PaletteEditorDialog dialog(SamplePalettes(), Greys(), 1, 0, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *levels = Child<QListWidget>(dialog, QStringLiteral("List2"));
    auto *enemies = Child<QListWidget>(dialog, QStringLiteral("List3"));
    QStringList levelNames;
    // Eight level sets and four enemy sets; the last one of each kind has no name.
    for (int row = 0; row < levels->count(); ++row)
        levelNames << levels->item(row)->text();
    QCOMPARE(
        levelNames,
        (QStringList{QStringLiteral("Palette 0: Day"), QStringLiteral("Palette 1: Night"),
                     QStringLiteral("Palette 2: Underground"), QStringLiteral("Palette 3: Jar"),
                     QStringLiteral("Palette 4: Castle"), QStringLiteral("Palette 5: Boss"),
                     QStringLiteral("Palette 6: Subspace"), QStringLiteral("Palette 7")}));
    QStringList enemyNames;
    for (int row = 0; row < enemies->count(); ++row)
        enemyNames << enemies->item(row)->text();
    QCOMPARE(enemyNames,
             (QStringList{QStringLiteral("Palette 0: Overworld"),
                          QStringLiteral("Palette 1: Underground"),
                          QStringLiteral("Palette 2: Boss"), QStringLiteral("Palette 3")}));

    // The picked colour and every cell name their colour number in hexadecimal.
    auto *picker = Child<PictureSurface>(dialog, QStringLiteral("pals2"));
    auto *levelGrid = Child<PictureSurface>(dialog, QStringLiteral("pals0"));
    auto *enemyGrid = Child<PictureSurface>(dialog, QStringLiteral("pals1"));
    QCOMPARE(Child<QLabel>(dialog, QStringLiteral("pickedColour"))->text(),
             QStringLiteral("Picked colour: 0x00"));
    // (211, 35) is column 13, row 2, so colour 0x2D.
    Press(picker, {16 * 13 + 3, 16 * 2 + 3});
    QCOMPARE(Child<QLabel>(dialog, QStringLiteral("pickedColour"))->text(),
             QStringLiteral("Picked colour: 0x2D"));
    // CellToolTip gives the text a cell would show. Picker cells name their colour; grid cells
    // name their sub-palette, position and stored colour. (241, 49) on the picker is the last
    // cell, 0x3F.
    QCOMPARE(dialog.CellToolTip(picker, {16 * 15 + 1, 16 * 3 + 1}), QStringLiteral("Colour 0x3F"));
    const int colour = dialog.Bytes().Colour(PaletteKind::Level, 1, 0, 6);
    // (40, 24) on the level grid is row 1, column 2: sub-palette 1, colour 2, which is index 6 of
    // the set.
    QCOMPARE(dialog.CellToolTip(levelGrid, {16 * 2 + 8, 16 * 1 + 8}),
             QStringLiteral("Sub-palette 1, colour 2: ") + HexText(colour));
    // The press paints the cell with the picked 0x2D before its tooltip is read.
    Press(enemyGrid, {16 * 3 + 1, 16 * 2 + 1});
    QCOMPARE(dialog.CellToolTip(enemyGrid, {16 * 3 + 1, 16 * 2 + 1}),
             QStringLiteral("Sub-palette 2, colour 3: 0x2D"));
    QCOMPARE(dialog.CellToolTip(enemyGrid, {8, 16 * 3 + 8}), QString());  // below the grid
    // The tooltip shows where the pointer rests.
    QHelpEvent help(QEvent::ToolTip, QPoint(16 * 13 + 3, 16 * 2 + 3),
                    picker->mapToGlobal(QPoint(16 * 13 + 3, 16 * 2 + 3)));
    // A real tooltip event at the picked cell must show the same text through QToolTip.
    QCoreApplication::sendEvent(picker, &help);
    QCOMPARE(QToolTip::text(), QStringLiteral("Colour 0x2D"));

    // The notes of the sets without bytes of their own do not change the dialog's size.
    const QSize size = dialog.size();
    levels->setCurrentRow(7);
    enemies->setCurrentRow(3);
    // processEvents lets any pending layout changes take effect before the size is compared.
    QCoreApplication::processEvents();
    QCOMPARE(dialog.size(), size);
    levels->setCurrentRow(0);
    QCoreApplication::processEvents();
    QCOMPARE(dialog.size(), size);
}

void TestGameDataDialogs::worldButtonsRepaintTheSquares()
{
    // The shade squares are numbered 21 to a row, with world rows first; the start row begins at
    // 147 = 7 * 21 and the end row at 168 = 8 * 21.
    WorldDivisionDialog dialog({-1, 0, 3, 6, 9, 12, 15, 18, 21, 22});
    QVERIFY(dialog.Note().isEmpty());
    const auto colour = [&](int n) {
        return Child<QFrame>(dialog, QStringLiteral("Sh%1").arg(n))
            ->palette()
            .color(QPalette::Window);
    };
    // The colours are compared as exact RGB values read from each square's Window palette role.
    const QColor yellow(255, 234, 0);
    const QColor grey(64, 64, 64);
    const QColor lilac(206, 202, 254);
    QCOMPARE(colour(3), grey);                                  // world 1, level 3
    QCOMPARE(colour(21 + 3), yellow);                           // world 2, level 3
    QCOMPARE(colour(147), lilac);                               // start row, level 0
    QCOMPARE(colour(168 + 20), lilac);                          // end row, level 20
    // World 1's ">" moves level 3 from world 2's row into world 1's, so square 3 turns yellow and
    // square 24 turns grey.
    Child<QPushButton>(dialog, QStringLiteral("L7"))->click();  // ">" of world 1
    QCOMPARE(colour(3), yellow);
    QCOMPARE(colour(21 + 3), grey);
    // The end row's "<" takes level 20 off it: square 188 turns grey, and division entry 8 drops
    // from 21 to 20.
    Child<QPushButton>(dialog, QStringLiteral("L16"))->click();  // "<" of the end
    QCOMPARE(colour(168 + 20), grey);
    QCOMPARE(colour(168 + 19), lilac);
    QCOMPARE(dialog.Division()[8], 20);
}

QTEST_MAIN(TestGameDataDialogs)
#include "test_game_data_dialogs.moc"
