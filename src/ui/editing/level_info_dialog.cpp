/*
 * Builds a modal "Level information" dialog from ready-made texts: the area's name in bold, its
 * number, then three boxes for where its object and enemy data lie, how many objects and enemies
 * it has, and which areas share its data. Each value is a mouse-selectable label, recorded with
 * its caption in m_values as it is made. Value looks labels up by that caption. OK accepts the
 * dialog, and it has no other button.
 */
#include "ui/editing/level_info_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reshaper {

LevelInfoDialog::LevelInfoDialog(const LevelInfoTexts &texts, QWidget *parent) : QDialog(parent)
{
    CreateWidgets(texts);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void LevelInfoDialog::CreateWidgets(const LevelInfoTexts &texts)
{
    setWindowTitle(tr("Level information"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    // SetFixedSize makes the dialog exactly as large as its contents ask, so the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Every value label passes through here, so Value can find every label but finds no other
    // text.
    const auto value = [this](const QString &caption, const QString &text) {
        auto *label = new QLabel(text, this);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Entries keep creation order. Value returns the first one whose caption matches, so if
        // two rows shared a caption, only the first could be read back.
        m_values.append({caption, label});
        return label;
    };
    const auto block = [&](const QString &title,
                           std::initializer_list<QPair<QString, QString>> rows) {
        auto *group = new QGroupBox(title, this);
        auto *form = new QFormLayout(group);
        for (const auto &[caption, text] : rows)
            form->addRow(caption, value(caption, text));
        layout->addWidget(group);
    };

    // The name line is recorded under an empty caption, so Value(QString()) returns it.
    QLabel *name = value(QString(), texts.Name);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);
    auto *number = new QFormLayout;
    // The caption is both the row's visible text and Value's key, so a lookup must use the exact
    // shown caption, including " :".
    number->addRow(tr("Area number :"), value(tr("Area number :"), texts.AreaNumber));
    layout->addLayout(number);
    block(tr("ROM Location"),
          {{tr("Object data :"), texts.ObjectData}, {tr("Enemy data :"), texts.EnemyData}});
    block(tr("Number of objects"),
          {{tr("Objects :"), texts.Objects}, {tr("Enemies :"), texts.Enemies}});
    // Areas that read the same bytes change with this one.
    block(tr("Shared data"), {{tr("Object data with :"), texts.SharedLevelData},
                              {tr("Enemy data with :"), texts.SharedEnemyData}});

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
}

QString LevelInfoDialog::Value(const QString &caption) const
{
    for (const auto &[key, label] : m_values)
        if (key == caption)
            return label->text();
    // An unknown caption gives an empty string, not an error.
    return {};
}

}  // namespace reshaper
