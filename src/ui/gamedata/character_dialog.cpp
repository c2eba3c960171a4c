/*
 * Implements the character-properties dialog over a copy of the four character records: character
 * buttons, a grid of byte sliders laid out from the CharacterSliders table, a quicksand group,
 * pick-up time boxes and an animated preview. Choosing a character refills every control from that
 * character's record with m_filling set, so slider signals raised by the refill don't write back.
 * Slider moves and typing in a pick-up box write straight into the chosen record in m_slots, which
 * the caller reads after OK. A QTimer calls Tick every kTickMs, which advances the preview by the
 * clock and by frame durations taken from the chosen record, then repaints it.
 */
#include "ui/gamedata/character_dialog.h"

#include "ui/common/dialog_buttons.h"
#include "ui/gamedata/picture_surface.h"
#include "ui/gamedata/value_widgets.h"
#include "view/gamedata/game_data_pictures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

namespace reshaper {

namespace {

// This row caption takes its sliders out of the grid and into a separate group box; it is compared
// with each table entry's Row text and is also translated to title the box.
const QString kQuicksand = QStringLiteral("In quicksand");

/** A caption of the game's tables as the user's language words it. */
QString GameDataText(const QString &caption)
{
    return QCoreApplication::translate("GameData", caption.toUtf8());
}

qint64 SteadyMilliseconds()
{
    // The function-local static timer starts on the first call, so every later call measures from
    // that same point.
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// The chosen character's button is drawn lighter than the others; ChooseCharacter restyles all of
// the buttons each time.
QString ButtonStyle(bool chosen)
{
    return chosen ? QStringLiteral("background-color: rgb(192,192,192);")
                  : QStringLiteral("background-color: rgb(128,128,128);");
}

DisplayRule RuleOf(const CharacterSlider &slider)
{
    return slider.IsSigned ? DisplayRule::Signed : DisplayRule::Unsigned;
}

/** The sliders of one caption row, in the order of the table. */
struct SliderRow {
    QString Caption;
    std::vector<int> Sliders;
};

}  // namespace

CharacterDialog::CharacterDialog(const CharacterSlots &slots, const QImage &previewSheet,
                                 Clock clock, QWidget *parent)
    : QDialog(parent),
      m_slots(slots),
      m_sheet(previewSheet),
      m_clock(clock ? std::move(clock) : Clock(SteadyMilliseconds))
{
    CreateWidgets();
    ConnectWidgets();
    // The animation starts at frame 1 at the clock's current time, before ChooseCharacter's Tick
    // advances it.
    m_animation = {1, m_clock()};
    // This fills the controls from slot 0 and paints the first preview frame; the timer starts
    // only after that.
    ChooseCharacter(0);
    m_timer->start();
}

void CharacterDialog::CreateWidgets()
{
    setWindowTitle(tr("Edit character properties"));
    setModal(true);

    auto *buttonRow = new QHBoxLayout;
    for (int slot = 0; slot < kCharacterCount; ++slot) {
        m_characters[slot] = new QPushButton(CharacterName(slot), this);
        m_characters[slot]->setObjectName(QStringLiteral("Ch%1").arg(slot));
        // With auto-default off, focusing a character button doesn't make it take the Enter key.
        m_characters[slot]->setAutoDefault(false);
        buttonRow->addWidget(m_characters[slot]);
    }
    m_preview = new PictureSurface(QSize(kPreviewSurfaceSize, kPreviewSurfaceSize), this);
    m_preview->setObjectName(QStringLiteral("pickup"));
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_preview);

    const auto &table = CharacterSliders();
    for (int k = 0; k < kCharacterSliderCount; ++k) {
        m_sliders[k] = MakeByteSlider(RuleOf(table[k]), 128, this);
        m_sliders[k]->setObjectName(QStringLiteral("hscr%1").arg(k));
        m_values[k] = new QLabel(this);
        m_values[k]->setObjectName(QStringLiteral("v%1").arg(k));
        m_values[k]->setFixedWidth(32);
        m_values[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_hex[k] = MakeHexLabel(this);
        m_hex[k]->setObjectName(QStringLiteral("h%1").arg(k));
    }

    // The rows of the table in its order; a row of headers goes above each change of columns.
    std::vector<SliderRow> rows;
    std::vector<int> quicksand;
    // Consecutive sliders with the same Row caption form one SliderRow, and a caption that comes
    // back after another caption starts a new row; e.g. captions A, A, B, A give rows A(2), B(1),
    // A(1). Quicksand sliders are set aside wherever they stand in the table.
    for (int k = 0; k < kCharacterSliderCount; ++k) {
        const QString row = QString::fromLatin1(table[k].Row);
        if (row == kQuicksand)
            quicksand.push_back(k);
        else if (rows.empty() || rows.back().Caption != row)
            rows.push_back({row, {k}});
        else
            rows.back().Sliders.push_back(k);
    }
    auto *grid = new QGridLayout;
    int line = 0;
    QStringList shownHeaders;
    for (const SliderRow &row : rows) {
        QStringList headers;
        for (int k : row.Sliders)
            headers << QString::fromLatin1(table[k].Column);
        // A header line is added only when at least one column name is non-empty and the list
        // differs from the one last shown, so consecutive rows with the same columns share one
        // header line. Each header spans the three grid columns of its slider.
        if (headers.join(QString()).size() > 0 && headers != shownHeaders) {
            for (int c = 0; c < headers.size(); ++c)
                grid->addWidget(new QLabel(GameDataText(headers[c]), this), line, 1 + 3 * c, 1, 3,
                                Qt::AlignHCenter);
            shownHeaders = headers;
            ++line;
        }
        grid->addWidget(new QLabel(GameDataText(row.Caption), this), line, 0);
        // Slider c of a row takes grid columns 1+3c to 3+3c (slider, decimal value, hex), and
        // column 0 holds the caption; e.g. the second slider (c=1) goes to columns 4, 5 and 6.
        for (int c = 0; c < int(row.Sliders.size()); ++c) {
            const int k = row.Sliders[c];
            grid->addWidget(m_sliders[k], line, 1 + 3 * c);
            grid->addWidget(m_values[k], line, 2 + 3 * c);
            grid->addWidget(m_hex[k], line, 3 + 3 * c);
            // The floating-time slider gets a frame-unit note spanning the three columns after its
            // hex label.
            if (table[k].Byte == kFloatingTimeByte)
                grid->addWidget(MakeNoteLabel(GameDataText(FrameUnit()), this), line, 4 + 3 * c, 1,
                                3);
        }
        ++line;
    }

    auto *sand = new QGroupBox(GameDataText(kQuicksand), this);
    auto *sandGrid = new QGridLayout(sand);
    // Each quicksand slider gets its own line in the group, with its Column text as the caption
    // instead of a header.
    for (int i = 0; i < int(quicksand.size()); ++i) {
        const int k = quicksand[i];
        sandGrid->addWidget(new QLabel(GameDataText(QString::fromLatin1(table[k].Column)), this), i,
                            0);
        sandGrid->addWidget(m_sliders[k], i, 1);
        sandGrid->addWidget(m_values[k], i, 2);
        sandGrid->addWidget(m_hex[k], i, 3);
    }
    // Column 4 takes any spare width, so the quicksand controls stay packed at the left.
    sandGrid->setColumnStretch(4, 1);

    auto *pickupRow = new QHBoxLayout;
    pickupRow->addWidget(new QLabel(GameDataText(PickupTimeCaption()), this));
    for (int box = 0; box < kPickupTimeCount; ++box) {
        m_pickups[box] = new QLineEdit(this);
        m_pickups[box]->setObjectName(QStringLiteral("pk%1").arg(box));
        m_pickups[box]->setFixedWidth(40);
        m_pickupHex[box] = MakeHexLabel(this);
        m_pickupHex[box]->setObjectName(QStringLiteral("pkh%1").arg(box));
        pickupRow->addWidget(m_pickups[box]);
        pickupRow->addWidget(m_pickupHex[box]);
    }
    pickupRow->addWidget(MakeNoteLabel(GameDataText(FrameUnit()), this));
    pickupRow->addStretch(1);

    const DialogButtons closing = MakeOkCancelButtons(this);
    m_ok = closing.Ok;
    m_cancel = closing.Cancel;
    QHBoxLayout *okRow = closing.Row;

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttonRow);
    layout->addLayout(grid);
    layout->addWidget(sand);
    layout->addLayout(pickupRow);
    layout->addLayout(okRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The timer is created here but is started only at the end of the constructor.
    m_timer = new QTimer(this);
    m_timer->setInterval(kTickMs);
}

void CharacterDialog::ConnectWidgets()
{
    for (int slot = 0; slot < kCharacterCount; ++slot)
        connect(m_characters[slot], &QPushButton::clicked, this,
                [this, slot] { ChooseCharacter(slot); });
    for (int k = 0; k < kCharacterSliderCount; ++k)
        connect(m_sliders[k], &QSlider::valueChanged, this,
                [this, k](int value) { SliderChanged(k, value); });
    for (int box = 0; box < kPickupTimeCount; ++box) {
        connect(m_pickups[box], &QLineEdit::textEdited, this,
                [this, box](const QString &text) { PickupEdited(box, text); });
        connect(m_pickups[box], &QLineEdit::editingFinished, this,
                [this, box] { PickupLeft(box); });
    }
    connect(m_timer, &QTimer::timeout, this, &CharacterDialog::Tick);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // What is still being typed is cleaned up as if its box had been left.
        for (int box = 0; box < kPickupTimeCount; ++box)
            PickupLeft(box);
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CharacterDialog::ChooseCharacter(int slot)
{
    m_slot = slot;
    for (int s = 0; s < kCharacterCount; ++s)
        m_characters[s]->setStyleSheet(ButtonStyle(s == slot));
    // The preview keeps its frame and timing; only the character changes.
    FillControls();
    Tick();
}

void CharacterDialog::FillControls()
{
    // While this flag is set, SliderChanged updates the labels but doesn't touch the record, so
    // refilling the controls from a record never changes that record.
    m_filling = true;
    const CharacterRecord &record = m_slots[std::size_t(m_slot)];
    const auto &table = CharacterSliders();
    for (int k = 0; k < kCharacterSliderCount; ++k) {
        // table[k].Byte is the offset of this slider's byte within the record.
        const std::uint8_t value = record[std::size_t(table[k].Byte)];
        m_sliders[k]->setValue(SliderPosition(RuleOf(table[k]), value));
        m_values[k]->setText(CharacterValueText(table[k], value));
        m_hex[k]->setText(ByteHex(value));
    }
    for (int box = 0; box < kPickupTimeCount; ++box) {
        // Pick-up box i shows record byte i in decimal; setText doesn't emit textEdited, so this
        // fill doesn't reach PickupEdited.
        m_pickups[box]->setText(QString::number(record[std::size_t(box)]));
        ShowPickupHex(box);
    }
    m_filling = false;
}

void CharacterDialog::SliderChanged(int k, int position)
{
    const CharacterSlider &slider = CharacterSliders()[std::size_t(k)];
    // ByteOfPosition turns a slider position, which is -128..127 on a signed slider, back into the
    // stored byte.
    const std::uint8_t value = ByteOfPosition(position);
    m_values[k]->setText(CharacterValueText(slider, value));
    m_hex[k]->setText(ByteHex(value));
    // Refills from FillControls leave the record alone, and so does any other change made while
    // m_filling is set.
    if (!m_filling)
        m_slots[std::size_t(m_slot)][std::size_t(slider.Byte)] = value;
}

void CharacterDialog::PickupEdited(int box, const QString &text)
{
    // The text stays as typed ("-", "2." on the way to a number); the value follows at once.
    m_slots[std::size_t(m_slot)][std::size_t(box)] = ApplyPickupText(text).Value;
    // The hex label follows the stored byte, which can differ from the text still being typed.
    ShowPickupHex(box);
}

void CharacterDialog::PickupLeft(int box)
{
    const QString text = m_pickups[box]->text();
    const PickupText applied = ApplyPickupText(text);
    // The box then shows the byte it stores: "2.5" becomes 2, "-5" becomes 0.
    const QString shown = applied.Text.isEmpty() ? QString() : QString::number(applied.Value);
    // The text is replaced only when it differs, so an entry that is already clean keeps its text
    // and cursor.
    if (shown != text)
        m_pickups[box]->setText(shown);
    // Storing again here means that OK, which calls this for every box, leaves each record byte
    // matching what its box shows.
    m_slots[std::size_t(m_slot)][std::size_t(box)] = applied.Value;
    ShowPickupHex(box);
}

void CharacterDialog::ShowPickupHex(int box)
{
    m_pickupHex[box]->setText(ByteHex(m_slots[std::size_t(m_slot)][std::size_t(box)]));
}

void CharacterDialog::Tick()
{
    // Frame durations are taken from the chosen record on every tick, so an edit to those bytes
    // changes the preview's pace at the next tick.
    AdvancePreview(m_animation, m_clock(), PreviewFrameDurations(m_slots[std::size_t(m_slot)]));
    // The frame is painted from the preview sheet for the current slot, so switching character
    // keeps the current frame.
    m_preview->SetPicture(PaintPreviewFrame(m_sheet, m_slot, m_animation.Frame));
}

}  // namespace reshaper
