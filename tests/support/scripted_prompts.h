#pragma once

// The window's boxes answered by the test.

#include "ui/common/about_box.h"
#include "ui/common/user_prompts.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

namespace reshaper::testing {

/** Answers the window's boxes from lists prepared by the test and records what was shown. */
class ScriptedPrompts : public UserPrompts {
public:
    /** Answers of the ROM input box, in order; an empty text cancels. */
    QStringList RomPathAnswers;
    /** What the input box offered each time it was asked. */
    QStringList OfferedPaths;
    QList<SaveChangesAnswer> SaveAnswers;
    int SaveQuestions = 0;
    QStringList MessageCaptions;
    QStringList MessageTexts;
    QList<MessageKind> MessageKinds;
    int AboutBoxes = 0;
    /** The keys the last About box listed. */
    QList<KeyHelp> AboutBoxKeys;
    /** Answers of the input boxes, in order; an empty text cancels. Their prompts are recorded. */
    QStringList TextAnswers;
    QStringList TextPrompts;
    /** The default texts the input boxes offered. */
    QStringList TextDefaults;
    /** Answers of the yes/no questions, in order (No when none is left); their texts are recorded. */
    QList<bool> YesNoAnswers;
    QStringList YesNoQuestions;
    /** Answers of the file dialogs, in order; an empty text cancels. Their captions are recorded. */
    QStringList FileAnswers;
    QStringList FileCaptions;
    /**
     * Fill in and close each dialog the window runs, in order: return QDialog::Accepted or
     * Rejected (a dialog without a handler is rejected). The dialogs' window titles are recorded.
     */
    QList<std::function<int(QDialog &)>> DialogHandlers;
    QStringList DialogTitles;

    QString AskRomPath(QWidget *, const QString &defaultText) override
    {
        OfferedPaths << defaultText;
        return RomPathAnswers.isEmpty() ? QString() : RomPathAnswers.takeFirst();
    }
    void ShowMessage(QWidget *, const QString &caption, const QString &text,
                     MessageKind kind) override
    {
        MessageCaptions << caption;
        MessageTexts << text;
        MessageKinds << kind;
    }
    SaveChangesAnswer AskSaveChanges(QWidget *) override
    {
        ++SaveQuestions;
        return SaveAnswers.isEmpty() ? SaveChangesAnswer::Cancel : SaveAnswers.takeFirst();
    }
    void ShowAboutBox(QWidget *, const QList<KeyHelp> &keys) override
    {
        ++AboutBoxes;
        AboutBoxKeys = keys;
    }
    QString AskText(QWidget *, const QString &prompt, const QString &,
                    const QString &defaultText) override
    {
        TextPrompts << prompt;
        TextDefaults << defaultText;
        return TextAnswers.isEmpty() ? QString() : TextAnswers.takeFirst();
    }
    bool AskYesNo(QWidget *, const QString &, const QString &text) override
    {
        YesNoQuestions << text;
        return !YesNoAnswers.isEmpty() && YesNoAnswers.takeFirst();
    }
    QString AskOpenFileName(QWidget *, const QString &caption, const QString &,
                            const QString &) override
    {
        FileCaptions << caption;
        return FileAnswers.isEmpty() ? QString() : FileAnswers.takeFirst();
    }
    QString AskSaveFileName(QWidget *, const QString &caption, const QString &,
                            const QString &) override
    {
        FileCaptions << caption;
        return FileAnswers.isEmpty() ? QString() : FileAnswers.takeFirst();
    }
    int RunDialog(QDialog &dialog) override
    {
        DialogTitles << dialog.windowTitle();
        if (DialogHandlers.isEmpty())
            return QDialog::Rejected;
        const int result = DialogHandlers.takeFirst()(dialog);
        dialog.done(result);
        return result;
    }
};

}  // namespace reshaper::testing
