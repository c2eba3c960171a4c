/*
 * Builds the About dialog, and a plain-text form of the same key list. Both walk kKeyboardHelp in
 * its order. The constructor creates the widgets before connecting them, because ConnectWidgets
 * uses m_ok, which CreateWidgets makes.
 */
#include "ui/main/about_box.h"

#include "core/editing/keyboard_help.h"
#include "view/render/level_view.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reshaper {

// Each entry becomes "Keys: Action" followed by a newline, with no header line and nothing after
// the last entry.
QString KeyboardHelpText()
{
    QString text;
    for (const KeyboardHelpLine &line : kKeyboardHelp)
        text += QLatin1String(line.Keys) + QStringLiteral(": ") + QLatin1String(line.Action) +
                QLatin1Char('\n');
    return text;
}

AboutBox::AboutBox(QWidget *parent) : QDialog(parent)
{
    CreateWidgets();
    ConnectWidgets();
}

void AboutBox::CreateWidgets()
{
    setWindowTitle(QStringLiteral("About"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(
        QStringLiteral("<b>VEXA Reshaper</b><br>") + LevelViewCaption().toHtmlEscaped(), this);
    layout->addWidget(title);
    layout->addWidget(new QLabel(QStringLiteral("Keyboard commands of the main window:"), this));
    auto *grid = new QGridLayout;
    int row = 0;
    // One grid row per help entry: the keys in column 0, their action in column 1.
    for (const KeyboardHelpLine &line : kKeyboardHelp) {
        grid->addWidget(new QLabel(QLatin1String(line.Keys), this), row, 0);
        grid->addWidget(new QLabel(QLatin1String(line.Action), this), row, 1);
        ++row;
    }
    layout->addLayout(grid);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    // As the default button, OK also answers Enter.
    m_ok->setDefault(true);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
}

void AboutBox::ConnectWidgets()
{
    // accept closes the dialog with the Accepted result.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace reshaper
