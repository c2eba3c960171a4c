#include "ui/common/about_box.h"

#include "view/render/level_view.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reshaper {

AboutBox::AboutBox(const QList<KeyHelp> &keys, QWidget *parent) : QDialog(parent)
{
    CreateWidgets(keys);
    ConnectWidgets();
}

void AboutBox::CreateWidgets(const QList<KeyHelp> &keys)
{
    setWindowTitle(QStringLiteral("About"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(
        QStringLiteral("<b>VEXA Reshaper</b><br>") + LevelViewCaption().toHtmlEscaped(), this);
    layout->addWidget(title);
    layout->addWidget(new QLabel(QStringLiteral("Keyboard commands of the main window:"), this));
    auto *grid = new QGridLayout;
    int row = 0;
    for (const KeyHelp &line : keys) {
        grid->addWidget(new QLabel(line.Keys, this), row, 0);
        grid->addWidget(new QLabel(line.Action, this), row, 1);
        ++row;
    }
    layout->addLayout(grid);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
}

void AboutBox::ConnectWidgets()
{
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace reshaper
