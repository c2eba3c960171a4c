#pragma once

#include "core/gamedata/byte_fields.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace reshaper {

struct NameTables;

/**
 * The form of the enemy and power-up dialogs. A field that holds an enemy or item number is a
 * drop-down list of the names with their numbers; any other field is a slider, its value shown by
 * the field's display rule with the byte in hexadecimal beside it, then its unit or description.
 */
class ByteFieldDialog : public QDialog {
    Q_OBJECT
public:
    /** \a values holds one byte per field of \a form, as read from the image. */
    ByteFieldDialog(const ByteFieldForm &form, std::vector<std::uint8_t> values,
                    const NameTables &names, QWidget *parent = nullptr);

    const ByteFieldForm &Form() const { return m_form; }
    const std::vector<std::uint8_t> &Values() const { return m_values; }

private:
    void CreateWidgets();
    void ConnectWidgets();
    void ShowField(std::size_t k, int value);
    void SetByte(std::size_t k, std::uint8_t byte);

    const ByteFieldForm &m_form;
    std::vector<std::uint8_t> m_values;
    const NameTables &m_names;
    // One entry per field; a field has either a slider (with its labels) or a list of names.
    std::vector<QSlider *> m_sliders;
    std::vector<QComboBox *> m_nameBoxes;
    std::vector<QLabel *> m_shown;
    std::vector<QLabel *> m_hex;
    std::vector<QLabel *> m_descriptions;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

}  // namespace reshaper
