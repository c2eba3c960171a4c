#pragma once

#include "core/gamedata/character_table.h"
#include "core/gamedata/pickup_preview.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;

namespace reshaper {

class PictureSurface;

/**
 * "Edit character properties": the movement and pick-up values of the four characters, with
 * the chosen character's pick-up motion playing in a preview. Edits a copy of the records; the
 * caller stores them on OK. Signed values run -128..127 on their sliders; every value shows its
 * byte in hexadecimal. A pick-up box takes a number as it is typed and is cleaned up when it is
 * left or OK is pressed.
 */
class CharacterDialog : public QDialog {
    Q_OBJECT
public:
    /** Milliseconds of a steady clock; tests give a clock of their own. */
    using Clock = std::function<qint64()>;
    /** The preview's timer fires once a screen frame; the frame shown follows the clock. */
    static constexpr int kTickMs = 16;

    CharacterDialog(const CharacterSlots &slots, const QImage &previewSheet, Clock clock = {},
                    QWidget *parent = nullptr);

    /** The four records, by dialog slot (0 Mario, 1 Luigi, 2 Toad, 3 Princess). */
    const CharacterSlots &Slots() const { return m_slots; }
    /** The chosen character's slot, 0..3. */
    int ChosenSlot() const { return m_slot; }
    /** The preview's frame, 1..9. */
    int PreviewFrame() const { return m_animation.Frame; }
    /** Brings the preview to the clock's time and repaints it (what the timer runs). */
    void Tick();

private:
    void CreateWidgets();
    void ConnectWidgets();
    void ChooseCharacter(int slot);
    void FillControls();
    void SliderChanged(int k, int value);
    void PickupEdited(int box, const QString &text);
    void PickupLeft(int box);
    void ShowPickupHex(int box);

    CharacterSlots m_slots;
    QImage m_sheet;
    Clock m_clock;
    PreviewAnimation m_animation;
    int m_slot = 0;
    bool m_filling = false;

    std::array<QPushButton *, kCharacterCount> m_characters{};
    std::array<QSlider *, kCharacterSliderCount> m_sliders{};
    std::array<QLabel *, kCharacterSliderCount> m_values{};
    std::array<QLabel *, kCharacterSliderCount> m_hex{};
    std::array<QLineEdit *, kPickupTimeCount> m_pickups{};
    std::array<QLabel *, kPickupTimeCount> m_pickupHex{};
    PictureSurface *m_preview = nullptr;
    QTimer *m_timer = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

}  // namespace reshaper
