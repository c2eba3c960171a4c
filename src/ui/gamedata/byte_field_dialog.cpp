#include "ui/gamedata/byte_field_dialog.h"

#include "core/editing/name_tables.h"
#include "ui/common/dialog_buttons.h"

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
    m_values.resize(m_form.Fields.size());
    CreateWidgets();
    // Every field shows its value and description at once, also a byte of 0.
    for (std::size_t k = 0; k < m_values.size(); ++k) {
        m_sliders[k]->setValue(m_values[k]);
        ShowField(k, m_values[k]);
    }
    ConnectWidgets();
}

void ByteFieldDialog::CreateWidgets()
{
    setWindowTitle(QString::fromLatin1(m_form.Caption));
    setModal(true);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    int line = 0;
    for (std::size_t k = 0; k < m_form.Fields.size(); ++k) {
        const RomByteField &field = m_form.Fields[k];
        if (field.Before) {
            auto *heading = new QLabel(QString::fromLatin1(field.Before), this);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            grid->addWidget(heading, line++, 0, 1, 4);
        }
        auto *caption = new QLabel(QString::fromLatin1(field.Caption), this);
        caption->setObjectName(QStringLiteral("t%1").arg(k));
        auto *slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QStringLiteral("hscr%1").arg(k));
        slider->setRange(0, 255);
        slider->setPageStep(16);
        slider->setFixedWidth(160);
        auto *shown = new QLabel(QStringLiteral("0"), this);
        shown->setObjectName(QStringLiteral("v%1").arg(k));
        shown->setFixedWidth(32);
        grid->addWidget(caption, line, 0);
        grid->addWidget(slider, line, 1);
        grid->addWidget(shown, line, 2);
        QLabel *description = nullptr;
        if (field.Source != DescriptionSource::None) {
            description = new QLabel(QStringLiteral("-"), this);
            description->setObjectName(QStringLiteral("d%1").arg(k));
            description->setMinimumWidth(220);
            grid->addWidget(description, line, 3);
        }
        m_sliders.push_back(slider);
        m_shown.push_back(shown);
        m_descriptions.push_back(description);
        ++line;
    }
    grid->setColumnStretch(3, 1);

    const DialogButtons closing = MakeOkCancelButtons(this);
    m_ok = closing.Ok;
    m_cancel = closing.Cancel;
    QHBoxLayout *buttons = closing.Row;

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ByteFieldDialog::ConnectWidgets()
{
    for (std::size_t k = 0; k < m_sliders.size(); ++k)
        connect(m_sliders[k], &QSlider::valueChanged, this, [this, k](int value) {
            m_values[k] = std::uint8_t(value);
            ShowField(k, value);
        });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ByteFieldDialog::ShowField(std::size_t k, int value)
{
    const RomByteField &field = m_form.Fields[k];
    m_shown[k]->setText(ShowValue(field.Rule, value));
    if (m_descriptions[k])
        m_descriptions[k]->setText(Describe(field.Source, value, m_names));
}

}  // namespace reshaper
