/*
 * DialogPrompts answers each UserPrompts question with a real modal Qt box. Each method builds its
 * box on the stack, runs it with exec and turns the pressed button into the answer, so nothing
 * outlives the call. Cancelled text and file questions give an empty string.
 */
#include "ui/common/user_prompts.h"

#include "core/ops/image_fingerprint.h"
#include "ui/common/about_box.h"
#include "ui/common/rom_path_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace reshaper {

QString DialogPrompts::AskRomPath(QWidget *parent, const QString &defaultText)
{
    RomPathDialog dialog(defaultText, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.Path() : QString();
}

void DialogPrompts::ShowMessage(QWidget *parent, const QString &caption, const QString &text,
                                MessageKind kind)
{
    // Warning and Plain have their own icons; every other kind shows the information icon.
    const QMessageBox::Icon icon = kind == MessageKind::Warning ? QMessageBox::Warning
                                   : kind == MessageKind::Plain ? QMessageBox::NoIcon
                                                                : QMessageBox::Information;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

SaveChangesAnswer DialogPrompts::AskSaveChanges(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("Prompts", "Unsaved changes"),
                    SaveChangesQuestion(),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Return presses Save.
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChangesAnswer::Save;
    case QMessageBox::Discard: return SaveChangesAnswer::Discard;
    // Cancel, Escape or closing the box all become Cancel.
    default: return SaveChangesAnswer::Cancel;
    }
}

ChangedOnDiskAnswer DialogPrompts::AskChangedOnDisk(QWidget *parent, const QString &path)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Prompts", "Changed on disk"),
                    ChangedOnDiskQuestion(path), QMessageBox::Cancel, parent);
    QPushButton *reload = box.addButton(QCoreApplication::translate("Prompts", "Reload"),
                                        QMessageBox::DestructiveRole);
    QPushButton *overwrite =
        box.addButton(QCoreApplication::translate("Prompts", "Overwrite"), QMessageBox::AcceptRole);
    // Cancel is the default so that Return neither overwrites nor reloads. A box closed without
    // Reload or Overwrite gives Cancel.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == reload)
        return ChangedOnDiskAnswer::Reload;
    if (box.clickedButton() == overwrite)
        return ChangedOnDiskAnswer::Overwrite;
    return ChangedOnDiskAnswer::Cancel;
}

QString ChangedOnDiskQuestion(const QString &path)
{
    // The question follows the changed-on-disk text after a blank line.
    return ChangedOnDiskText(path) +
           QCoreApplication::translate(
               "Prompts", "\n\nReload it (the changes not yet written go), or overwrite it?");
}

void DialogPrompts::ShowAboutBox(QWidget *parent, const QList<KeyHelp> &keys)
{
    AboutBox box(keys, parent);
    // Returns only when the box is closed.
    box.exec();
}

QString DialogPrompts::AskText(QWidget *parent, const QString &prompt, const QString &title,
                               const QString &defaultText)
{
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    // Wide enough to show a whole path.
    if (auto *edit = box.findChild<QLineEdit *>())
        edit->setMinimumWidth(
            std::min(edit->fontMetrics().horizontalAdvance(defaultText) + 80, 800));
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

bool DialogPrompts::AskYesNo(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    // No is the default, so Return declines.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString DialogPrompts::AskOpenFileName(QWidget *parent, const QString &caption,
                                       const QString &directory, const QString &filter)
{
    // Empty when the user cancels.
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString DialogPrompts::AskSaveFileName(QWidget *parent, const QString &caption,
                                       const QString &directory, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

int DialogPrompts::RunDialog(QDialog &dialog)
{
    // Gives exec's result, which callers compare with QDialog::Accepted.
    return dialog.exec();
}

}  // namespace reshaper
