#pragma once

#include <QString>

class QWidget;

namespace reshaper {

/** The answer to "Save changes to this area?". */
enum class SaveChangesAnswer { Save, Discard, Cancel };

/** Kind of message box. */
enum class MessageKind { Information, Warning };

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
    virtual void ShowAboutBox(QWidget *parent) = 0;
};

/** The real boxes: the ROM input box, QMessageBox and the About box. */
class DialogPrompts : public UserPrompts {
public:
    QString AskRomPath(QWidget *parent, const QString &defaultText) override;
    void ShowMessage(QWidget *parent, const QString &caption, const QString &text,
                     MessageKind kind) override;
    SaveChangesAnswer AskSaveChanges(QWidget *parent) override;
    void ShowAboutBox(QWidget *parent) override;
};

/** The question asked before unsaved changes of the area would be dropped. */
inline QString SaveChangesQuestion()
{
    return QStringLiteral("Save changes to this area?");
}

}  // namespace reshaper
