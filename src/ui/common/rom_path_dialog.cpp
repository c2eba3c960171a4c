/*
 * Asks for a ROM image path in a line edit, with Browse filling the edit from a file chooser. OK
 * and Cancel close the dialog, and Path gives the edit's text, whether it was typed or chosen.
 */
#include "ui/common/rom_path_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reshaper {

RomPathDialog::RomPathDialog(const QString &defaultText, QWidget *parent) : QDialog(parent)
{
    CreateWidgets(defaultText);
    ConnectWidgets();
}

QString RomPathDialog::Path() const
{
    return m_path->text();
}

void RomPathDialog::CreateWidgets(const QString &defaultText)
{
    setWindowTitle(QStringLiteral("VEXA Reshaper -- kDTV"));
    auto *prompt = new QLabel(tr("Enter the filename and path:"), this);
    m_path = new QLineEdit(defaultText, this);
    m_path->setMinimumWidth(360);
    // The text is selected so that typing replaces the suggested path.
    m_path->selectAll();
    prompt->setBuddy(m_path);
    m_browse = new QPushButton(tr("Browse..."), this);
    // With this, Return in the line edit reaches OK instead of Browse.
    m_browse->setAutoDefault(false);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_browse);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addLayout(pathRow);
    layout->addWidget(buttons);
}

void RomPathDialog::ConnectWidgets()
{
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_browse, &QPushButton::clicked, this, &RomPathDialog::Browse);
}

QString RomImageFilter()
{
    // Uses the same context as this class's tr(), so the filter shares its translations.
    return QCoreApplication::translate("reshaper::RomPathDialog",
                                       "ROM images (*.nes *.smc *.sfc *.fig *.fds);;All files (*)");
}

void RomPathDialog::Browse()
{
    // The chooser opens in the folder of the typed path; a relative text resolves against the
    // current folder.
    const QString start = QFileInfo(m_path->text()).absolutePath();
    const QString chosen =
        QFileDialog::getOpenFileName(this, tr("Open ROM image"), start, RomImageFilter());
    // A cancelled chooser returns an empty name and leaves the text as it was; a chosen name is
    // written with the platform's separators.
    if (!chosen.isEmpty())
        m_path->setText(QDir::toNativeSeparators(chosen));
}

}  // namespace reshaper
