#pragma once

// Shared by the editing tests: areas built in code, and message boxes answered by the test.

#include "core/editor_state.h"
#include "editing/user_prompts.h"

#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QTest>

#include <initializer_list>

namespace reshaper {

// Readable values in failed comparisons.
inline char *toString(const AreaObject &o)
{
    return QTest::toString(QStringLiteral("{type %1, x %2, y %3, p1 %4, p2 %5%6}")
                               .arg(o.Type).arg(o.X).arg(o.Y).arg(o.Param1).arg(o.Param2)
                               .arg(o.IsSpecial ? QStringLiteral(", special") : QString()));
}

inline char *toString(const AreaEnemy &e)
{
    return QTest::toString(QStringLiteral("{type %1, x %2, y %3}").arg(e.Type).arg(e.X).arg(e.Y));
}

}  // namespace reshaper

Q_DECLARE_METATYPE(reshaper::AreaObject)
Q_DECLARE_METATYPE(reshaper::AreaEnemy)

namespace reshaper::testing {

inline AreaObject Normal(int type, int x, int y)
{
    AreaObject o;
    o.Type = type;
    o.X = x;
    o.Y = y;
    return o;
}

/** A special object of \a kind in the page that starts at column \a pageStart (horizontal). */
inline AreaObject Special(int kind, int pageStart, int y, int param1 = 0, int param2 = 0)
{
    AreaObject o;
    o.Type = kSpecialTypeCode;
    o.IsSpecial = true;
    o.X = pageStart + kind;
    o.Y = y;
    o.Param1 = param1;
    o.Param2 = param2;
    return o;
}

/** A document in EditingForm with the given direction, objects and enemies. */
inline AreaDocument MakeDocument(bool vertical, std::initializer_list<AreaObject> objects,
                                 std::initializer_list<AreaEnemy> enemies = {}, int objectSet = 0)
{
    AreaDocument doc;
    doc.IsVertical = vertical ? 1 : 0;
    SetHeaderField(doc.HeaderBits, 0, 1, vertical ? 0 : 1);
    SetHeaderField(doc.HeaderBits, 16, 4, 15);  // level length: 16 pages
    SetHeaderField(doc.HeaderBits, 20, 4, objectSet);
    doc.Objects.insert(doc.Objects.end(), objects);
    doc.Enemies.insert(doc.Enemies.end(), enemies);
    doc.LastEnemyPage = 3;
    return doc;
}

inline EditorState MakeEditingState(const AreaDocument &doc)
{
    EditorState state;
    state.Document = doc;
    state.SelectedObject = doc.ObjectCount() > 0 ? 1 : 0;
    state.SelectedEnemy = doc.EnemyCount() > 0 ? 1 : 0;
    return state;
}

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
