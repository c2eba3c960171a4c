#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class QDialog;
class QWidget;

namespace reshaper {

struct KeyHelp;

/** The answer to "Save changes to this area?". */
enum class SaveChangesAnswer { Save, Discard, Cancel };

/** The answer when the image changed on disk since the editor read it. */
enum class ChangedOnDiskAnswer { Reload, Overwrite, Cancel };

/** Kind of message box; Plain has no icon. */
enum class MessageKind { Information, Warning, Plain };

/**
 * The modal questions and messages of the main window. The window asks through this interface
 * so that tests can answer the boxes themselves.
 */
class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    /** The ROM input box; the empty text when cancelled. */
    virtual QString AskRomPath(QWidget *parent, const QString &defaultText) = 0;
    virtual void ShowMessage(QWidget *parent, const QString &caption, const QString &text,
                             MessageKind kind) = 0;
    virtual SaveChangesAnswer AskSaveChanges(QWidget *parent) = 0;
    /**
     * The image at \a path was changed on disk since the editor read it: read it again (the
     * editor's unsaved changes go), overwrite it, or write nothing.
     */
    virtual ChangedOnDiskAnswer AskChangedOnDisk(QWidget *parent, const QString &path) = 0;
    /** The About box, listing \a keys. */
    virtual void ShowAboutBox(QWidget *parent, const QList<KeyHelp> &keys) = 0;
    /** An input box with \a prompt, \a title and \a defaultText; the empty text when cancelled. */
    virtual QString AskText(QWidget *parent, const QString &prompt, const QString &title,
                            const QString &defaultText) = 0;
    /** A question with the buttons Yes and No; true for Yes. */
    virtual bool AskYesNo(QWidget *parent, const QString &caption, const QString &text) = 0;
    /** A file dialog for a file to read; the empty text when cancelled. */
    virtual QString AskOpenFileName(QWidget *parent, const QString &caption,
                                    const QString &directory, const QString &filter) = 0;
    /** A file dialog for a file to write; the empty text when cancelled. */
    virtual QString AskSaveFileName(QWidget *parent, const QString &caption,
                                    const QString &directory, const QString &filter) = 0;
    /**
     * Runs a modal dialog built by the window and returns its result (QDialog::Accepted or
     * Rejected). Tests fill the dialog in and close it themselves.
     */
    virtual int RunDialog(QDialog &dialog) = 0;
};

/** The real boxes: the ROM input box, QMessageBox and the About box. */
class DialogPrompts : public UserPrompts {
public:
    QString AskRomPath(QWidget *parent, const QString &defaultText) override;
    void ShowMessage(QWidget *parent, const QString &caption, const QString &text,
                     MessageKind kind) override;
    SaveChangesAnswer AskSaveChanges(QWidget *parent) override;
    ChangedOnDiskAnswer AskChangedOnDisk(QWidget *parent, const QString &path) override;
    void ShowAboutBox(QWidget *parent, const QList<KeyHelp> &keys) override;
    QString AskText(QWidget *parent, const QString &prompt, const QString &title,
                    const QString &defaultText) override;
    bool AskYesNo(QWidget *parent, const QString &caption, const QString &text) override;
    QString AskOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                            const QString &filter) override;
    QString AskSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                            const QString &filter) override;
    int RunDialog(QDialog &dialog) override;
};

/** The question asked before unsaved changes of the area would be dropped. */
inline QString SaveChangesQuestion()
{
    return QCoreApplication::translate("Prompts", "Save changes to this area?");
}

/** The question asked when the image changed on disk since the editor read it. */
QString ChangedOnDiskQuestion(const QString &path);

}  // namespace reshaper
