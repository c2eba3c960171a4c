#pragma once

// The window's boxes answered by the test.

#include "ui/common/user_prompts.h"

#include <QList>
#include <QStringList>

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
    int AboutBoxes = 0;

    QString AskRomPath(QWidget *, const QString &defaultText) override
    {
        OfferedPaths << defaultText;
        return RomPathAnswers.isEmpty() ? QString() : RomPathAnswers.takeFirst();
    }
    void ShowMessage(QWidget *, const QString &caption, const QString &text, MessageKind) override
    {
        MessageCaptions << caption;
        MessageTexts << text;
    }
    SaveChangesAnswer AskSaveChanges(QWidget *) override
    {
        ++SaveQuestions;
        return SaveAnswers.isEmpty() ? SaveChangesAnswer::Cancel : SaveAnswers.takeFirst();
    }
    void ShowAboutBox(QWidget *) override { ++AboutBoxes; }
};

}  // namespace reshaper::testing
