/*
 * Builds a modal dialog for one game-wide byte: a slider limited to the setting's maximum, a
 * decimal label, a hexadecimal label and, only when a note function was given, a line of text
 * under the row. The constructor builds the widgets, positions the slider and fills the labels
 * before it connects any signal. Each slider move then stores the position as the byte and
 * refreshes the labels. OK and Cancel close the dialog, and the caller reads Value() afterwards.
 */
#include "ui/gamedata/byte_setting_dialog.h"

#include "ui/gamedata/value_widgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace reshaper {

ByteSettingDialog::ByteSettingDialog(const SingleByteSetting &setting, std::uint8_t value,
                                     NoteText note, QWidget *parent)
    : QDialog(parent), m_value(value), m_note(std::move(note))
{
    CreateWidgets(setting);
    // A byte beyond the values the game uses as meant stays as read until the slider moves.
    m_slider->setValue(std::min<int>(value, setting.Maximum));
    // The labels show the byte as read, not the slider's position, so a byte above Maximum is
    // still shown as it is; e.g. with Maximum 9 and a byte of 12, the slider sits at 9 while the
    // labels show 12.
    ShowValue(value);
    // Signals are connected last because the setValue call above would otherwise emit valueChanged
    // and replace a byte above Maximum with the clamped position.
    ConnectWidgets();
}

void ByteSettingDialog::CreateWidgets(const SingleByteSetting &setting)
{
    setWindowTitle(QCoreApplication::translate("GameData", setting.Caption));
    setModal(true);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("hscr"));
    m_slider->setRange(0, setting.Maximum);
    m_slider->setPageStep(16);
    m_slider->setFixedWidth(200);
    m_shown = new QLabel(this);
    m_shown->setObjectName(QStringLiteral("v"));
    m_shown->setFixedWidth(32);
    m_shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_hex = MakeHexLabel(this);
    m_hex->setObjectName(QStringLiteral("h"));
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QCoreApplication::translate("GameData", setting.Label), this));
    row->addWidget(m_slider);
    row->addWidget(m_shown);
    row->addWidget(m_hex);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    // The note label exists only when a note function was given, and ShowValue tests the pointer,
    // so a null label means there is no note line.
    if (m_note) {
        m_noteLabel = new QLabel(this);
        m_noteLabel->setObjectName(QStringLiteral("l2"));
        layout->addWidget(m_noteLabel);
    }
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for and can't be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ByteSettingDialog::ConnectWidgets()
{
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        // The slider's range starts at 0, so its position becomes the byte without any conversion.
        m_value = std::uint8_t(value);
        ShowValue(value);
    });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ByteSettingDialog::ShowValue(int value)
{
    m_shown->setText(QString::number(value));
    m_hex->setText(ByteHex(value));
    if (m_noteLabel)
        m_noteLabel->setText(m_note(value));
}

}  // namespace reshaper
