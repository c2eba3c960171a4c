#pragma once

#include "core/gamedata/byte_fields.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QSlider;

namespace reshaper {

struct NameTables;

/**
 * The form of the enemy and power-up dialogs: one slider per byte field, its value shown by the
 * field's display rule and, where the field has one, its description beside it.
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

    const ByteFieldForm &m_form;
    std::vector<std::uint8_t> m_values;
    const NameTables &m_names;
    std::vector<QSlider *> m_sliders;
    std::vector<QLabel *> m_shown;
    std::vector<QLabel *> m_descriptions;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

}  // namespace reshaper
