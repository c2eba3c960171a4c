#pragma once

#include "core/common/outcome.h"
#include "ui/common/user_prompts.h"

#include <QDialog>

#include <functional>

class QPushButton;

namespace reshaper {

class ActionContext;
struct AddRequest;
struct EditorState;

/** "Make room" */
QString MakeRoomTitle();

/** Captions of the boxes that tell why an addition was refused. */
QString CantAddObjectCaption();
QString CantAddEnemyCaption();

/**
 * A refusal that offers to make room: the refusal, what the data needs beyond its room, and the
 * buttons "Make room..." (accepts) and "Cancel".
 */
class MakeRoomOfferDialog : public QDialog {
    Q_OBJECT
public:
    MakeRoomOfferDialog(const QString &caption, const QString &refusal, const QString &need,
                        QWidget *parent = nullptr);

    QPushButton *MakeRoomButton() const { return m_makeRoom; }
    QPushButton *CancelButton() const { return m_cancel; }

private:
    void CreateWidgets(const QString &refusal, const QString &need);
    void ConnectWidgets();

    QPushButton *m_makeRoom = nullptr;
    QPushButton *m_cancel = nullptr;
};

/** The addition a refusal was about, made on a copy of the state to see what it needs. */
using RoomAddition = std::function<void(EditorState &state)>;

/**
 * Shows the refusal \a refusal of an addition or a save. When the area's level or enemy data
 * needs more bytes than its room (the current document, with \a addition made when given),
 * the refusal offers "Make room...": it finds free space for the grown data as "Find free space"
 * does, says where and which areas share the data today, and on the user's OK moves the data
 * there through the one door for writes (read-back check, restore point, lock, the question
 * when the file changed on disk). The document keeps its content, unsaved changes and history
 * at the new place. Returns true when room was made: the caller then completes what was asked.
 * Nothing moves without the user's OK.
 */
bool OfferMakeRoom(ActionContext &context, QWidget *parent, const QString &caption,
                   const QString &refusal, MessageKind kind, const RoomAddition &addition = {});

/** An addition to the area that the byte budget may refuse (the refusal says why). */
using BudgetedAddition = std::function<Outcome(EditorState &state)>;

/**
 * Makes \a addition as the undo step \a name. When the budget refuses it, the refusal reads as
 * the Add dialogs' do (\a enemies: "Add enemy"'s caption, else "Add objects"'s) and offers to
 * make room (OfferMakeRoom); after the user's OK the addition is made. Returns true when it was.
 */
bool AddOrOfferRoom(ActionContext &context, QWidget *parent, const QString &name, bool enemies,
                    const BudgetedAddition &addition);

/**
 * Adds what \a request asks for as one undo step, offering to make room when the budget refuses
 * it: the one way the palette, the Add dialogs, the right-click menu and a drop add an item.
 */
bool AddOrOfferRoom(ActionContext &context, QWidget *parent, const AddRequest &request);

}  // namespace reshaper
