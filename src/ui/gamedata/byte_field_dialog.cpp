/*
 * Edits a set of bytes laid out by a form. Each field gets either a slider with its shown value,
 * hex label and an optional description or note, or an enemy name box. The widgets are kept in
 * parallel vectors indexed like the form's fields, holding null where a field lacks a widget. The
 * constructor sets every widget from the starting values before connecting them. Later slider
 * moves and box changes go through SetByte, which stores the byte in m_values and redraws that
 * field's labels.
 */
#include "ui/gamedata/byte_field_dialog.h"

#include "core/editing/name_tables.h"
#include "ui/common/dialog_buttons.h"
#include "ui/gamedata/value_widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace reshaper {

ByteFieldDialog::ByteFieldDialog(const ByteFieldForm &form, std::vector<std::uint8_t> values,
                                 const NameTables &names, QWidget *parent)
    : QDialog(parent), m_form(form), m_values(std::move(values)), m_names(names)
{
    // Values are matched to the fields: missing ones become 0 and extra ones are dropped, so every
    // index used below is valid.
    m_values.resize(m_form.Fields.size());
    CreateWidgets();
    // Every field shows its value and description at once, also a byte of 0.
    for (std::size_t k = 0; k < m_values.size(); ++k) {
        // ConnectWidgets has not run yet, so these setters trigger no handler, and ShowField fills
        // the labels directly. The slider's position is converted from the byte with the field's
        // rule.
        if (m_sliders[k])
            m_sliders[k]->setValue(SliderPosition(m_form.Fields[k].Rule, m_values[k]));
        else
            m_nameBoxes[k]->setCurrentIndex(m_values[k]);
        ShowField(k, m_values[k]);
    }
    ConnectWidgets();
}

void ByteFieldDialog::CreateWidgets()
{
    setWindowTitle(QCoreApplication::translate("GameData", m_form.Caption));
    setModal(true);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    int line = 0;
    for (std::size_t k = 0; k < m_form.Fields.size(); ++k) {
        const RomByteField &field = m_form.Fields[k];
        // A heading takes a row of its own above its field and spans all five columns.
        if (field.Before) {
            auto *heading = new QLabel(QCoreApplication::translate("GameData", field.Before), this);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            grid->addWidget(heading, line++, 0, 1, 5);
        }
        auto *caption = new QLabel(QCoreApplication::translate("GameData", field.Caption), this);
        // Each object name carries the field index k; a slider and a name box share the "hscr"
        // pattern.
        caption->setObjectName(QStringLiteral("t%1").arg(k));
        grid->addWidget(caption, line, 0);
        QSlider *slider = nullptr;
        QComboBox *names = nullptr;
        QLabel *shown = nullptr;
        QLabel *hex = nullptr;
        QLabel *description = nullptr;
        // An enemy-named field gets only the box, spanning columns 1 to 4. Its slider, shown, hex
        // and description entries stay null.
        if (field.Source == DescriptionSource::EnemyName) {
            names = MakeEnemyBox(m_names, this);
            names->setObjectName(QStringLiteral("hscr%1").arg(k));
            grid->addWidget(names, line, 1, 1, 4, Qt::AlignLeft);
        } else {
            slider = MakeByteSlider(field.Rule, 160, this);
            slider->setObjectName(QStringLiteral("hscr%1").arg(k));
            shown = new QLabel(QStringLiteral("0"), this);
            shown->setObjectName(QStringLiteral("v%1").arg(k));
            shown->setFixedWidth(32);
            shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            hex = MakeHexLabel(this);
            hex->setObjectName(QStringLiteral("h%1").arg(k));
            grid->addWidget(slider, line, 1);
            grid->addWidget(shown, line, 2);
            grid->addWidget(hex, line, 3);
            // A description label is made only for a described field. Otherwise a frame-count
            // field gets a unit note, which is not kept in any vector, and other fields leave
            // column 4 empty.
            if (field.Source != DescriptionSource::None) {
                description = new QLabel(QStringLiteral("-"), this);
                description->setObjectName(QStringLiteral("d%1").arg(k));
                description->setMinimumWidth(160);
                grid->addWidget(description, line, 4);
            } else if (field.Rule == DisplayRule::Frames) {
                grid->addWidget(
                    MakeNoteLabel(QCoreApplication::translate("GameData", FrameUnit().toUtf8()),
                                  this),
                    line, 4);
            }
        }
        // Each of the five vectors grows by one per field, keeping index k aligned with field k of
        // the form.
        m_sliders.push_back(slider);
        m_nameBoxes.push_back(names);
        m_shown.push_back(shown);
        m_hex.push_back(hex);
        m_descriptions.push_back(description);
        ++line;
    }
    // Only the description column takes extra width.
    grid->setColumnStretch(4, 1);

    const DialogButtons closing = MakeOkCancelButtons(this);
    m_ok = closing.Ok;
    m_cancel = closing.Cancel;
    QHBoxLayout *buttons = closing.Row;

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // A fixed size makes the dialog exactly as big as its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ByteFieldDialog::ConnectWidgets()
{
    for (std::size_t k = 0; k < m_sliders.size(); ++k) {
        if (m_sliders[k])
            connect(m_sliders[k], &QSlider::valueChanged, this,
                    [this, k](int position) { SetByte(k, ByteOfPosition(position)); });
        else
            connect(m_nameBoxes[k], &QComboBox::currentIndexChanged, this, [this, k](int index) {
                // An index of -1, as a cleared box reports, leaves the byte unchanged.
                if (index >= 0)
                    SetByte(k, std::uint8_t(index));
            });
    }
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ByteFieldDialog::SetByte(std::size_t k, std::uint8_t byte)
{
    m_values[k] = byte;
    ShowField(k, byte);
}

// A label is updated only where the field has one. The value is shown through the field's display
// rule, as hex, and through its description source.
void ByteFieldDialog::ShowField(std::size_t k, int value)
{
    const RomByteField &field = m_form.Fields[k];
    if (m_shown[k])
        m_shown[k]->setText(ShowValue(field.Rule, value));
    if (m_hex[k])
        m_hex[k]->setText(ByteHex(value));
    if (m_descriptions[k])
        m_descriptions[k]->setText(Describe(field.Source, value, m_names));
}

}  // namespace reshaper
