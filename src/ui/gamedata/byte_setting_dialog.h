#pragma once

#include "core/gamedata/start_settings_bytes.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
class QSlider;

namespace reshaper {

/**
 * A game-wide setting of one byte on one slider over the values the game uses as meant, with the
 * byte in hexadecimal beside it: "Number of lives at start" (with the line that shows how the game
 * writes the count) and "Title card display time" (with the line that gives the time).
 */
class ByteSettingDialog : public QDialog {
    Q_OBJECT
public:
    /** The line under the slider for a value; none when empty. */
    using NoteText = std::function<QString(int)>;

    ByteSettingDialog(const SingleByteSetting &setting, std::uint8_t value, NoteText note = {},
                      QWidget *parent = nullptr);

    std::uint8_t Value() const { return m_value; }

private:
    void CreateWidgets(const SingleByteSetting &setting);
    void ConnectWidgets();
    void ShowValue(int value);

    std::uint8_t m_value;
    NoteText m_note;
    QSlider *m_slider = nullptr;
    QLabel *m_shown = nullptr;
    QLabel *m_hex = nullptr;
    QLabel *m_noteLabel = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

}  // namespace reshaper
