#include "ui/datatools/make_room.h"

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/datatools/make_room.h"
#include "core/editing/add_delete.h"
#include "core/editing/page_skips.h"
#include "core/ops/data_ops.h"
#include "core/rom/rom_file.h"
#include "ui/actions/action_context.h"
#include "ui/actions/image_writes.h"
#include "ui/common/dialog_buttons.h"
#include "ui/datatools/move_data_dialog.h"
#include "view/editor/editor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace reshaper {

namespace {

/** A budget no addition runs out of: the room is the encoder's to judge. */
constexpr int kPlentyOfBytes = 1 << 20;

}  // namespace

QString MakeRoomTitle()
{
    return MakeRoomOfferDialog::tr("Make room");
}

QString CantAddObjectCaption()
{
    return MakeRoomOfferDialog::tr("Can't add object!");
}

QString CantAddEnemyCaption()
{
    return MakeRoomOfferDialog::tr("Can't add an enemy!");
}

MakeRoomOfferDialog::MakeRoomOfferDialog(const QString &caption, const QString &refusal,
                                         const QString &need, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    CreateWidgets(refusal, need);
    ConnectWidgets();
}

void MakeRoomOfferDialog::CreateWidgets(const QString &refusal, const QString &need)
{
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(refusal + QStringLiteral("\n\n") + need, this);
    text->setWordWrap(true);
    layout->addWidget(text);
    const DialogButtons buttons = MakeOkCancelButtons(this);
    m_makeRoom = buttons.Ok;
    m_makeRoom->setText(tr("Make room..."));
    m_cancel = buttons.Cancel;
    layout->addLayout(buttons.Row);
}

void MakeRoomOfferDialog::ConnectWidgets()
{
    connect(m_makeRoom, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

namespace {

/**
 * The state as the editor will hold it once \a addition is made, page skips included; the byte
 * budget is lifted, as the room is what is asked about.
 */
EditorState WithAddition(EditorState state, const RoomAddition &addition)
{
    if (!addition)
        return state;
    state.Document.FreeLevelBytes = kPlentyOfBytes;
    state.Document.FreeEnemyBytes = kPlentyOfBytes;
    addition(state);
    AddPageSkips(state.Document, state.View.SelectedObject, &state.View.SelectedObjects);
    return state;
}

/** After moves were written: the editor's tables, the area's new place, the neighbours' history. */
void FollowTheMoves(ActionContext &context, QWidget *parent, const std::vector<int> &changed)
{
    Editor &editor = context.GetEditor();
    const int area = editor.State().Index;
    RomFile rom;
    Outcome read = editor.ReloadRomTables();
    if (read)
        read = rom.Open(editor.State().Rom.RomPath);
    if (!read) {
        context.Prompts().ShowMessage(parent, MakeRoomTitle(), read.Message, MessageKind::Warning);
        return;
    }
    editor.TakeNewPlace(
        DecodeArea(rom, editor.State().Rom.Addresses, area, editor.State().Rom.Variant));
    // The room of the neighbours changed under their history, as after any move.
    for (const int other : changed)
        if (other != area)
            editor.DropHistory(other);
}

}  // namespace

bool OfferMakeRoom(ActionContext &context, QWidget *parent, const QString &caption,
                   const QString &refusal, MessageKind kind, const RoomAddition &addition)
{
    Editor &editor = context.GetEditor();
    UserPrompts &prompts = context.Prompts();
    const EditorState trial = WithAddition(editor.State(), addition);
    // Copier and disk images keep other data in the region: their data is never moved.
    const std::vector<RoomNeed> needs =
        editor.RomTablesWritable() ? RoomNeeds(trial.Document) : std::vector<RoomNeed>();
    if (needs.empty()) {
        prompts.ShowMessage(parent, caption, refusal, kind);
        return false;
    }
    MakeRoomOfferDialog offer(caption, refusal, RoomNeedText(needs), parent);
    if (prompts.RunDialog(offer) != QDialog::Accepted)
        return false;

    // The places are found in the file as it is now, with its tables read afresh.
    const QString romPath = editor.State().Rom.RomPath;
    RomFile rom;
    RomTables tables = editor.State().Rom;
    Outcome planned = rom.Open(romPath);
    if (planned)
        planned = FillAreaTables(tables, rom);
    const int area = editor.State().Index;
    std::vector<RoomPlan> plans;
    if (planned)
        planned = PlanMakeRoom(rom, tables.Addresses, tables.Variant, area, trial.Document, plans);
    if (!planned) {
        prompts.ShowMessage(parent, MakeRoomTitle(), planned.Message, MessageKind::Warning);
        return false;
    }
    if (!prompts.AskYesNo(parent, MakeRoomTitle(), MakeRoomQuestion(plans)))
        return false;

    // Each move is checked again under the write's lock and committed with its restore point.
    std::vector<int> changed;
    bool allMoved = true;
    for (const RoomPlan &plan : plans) {
        MoveReport report;
        const MoveRequest request{plan.Need.Kind, area, plan.Target, MoveOption::CopyAndFree};
        const std::optional<WriteResult> moved =
            WriteIntoImage(context, [&](const ImageWriteOptions &options) {
                return MoveAreaData(romPath, request, options, &report);
            });
        if (!moved) {
            allMoved = false;  // the user chose not to write, or to read the image again
            break;
        }
        if (!*moved) {
            prompts.ShowMessage(parent, MoveRefusalCaption(plan.Need.Kind), moved->Message,
                                MessageKind::Warning);
            allMoved = false;
            break;
        }
        changed.insert(changed.end(), report.Result.ChangedAreas.begin(),
                       report.Result.ChangedAreas.end());
    }
    if (!changed.empty())
        FollowTheMoves(context, parent, changed);
    if (!allMoved)
        return false;
    return RoomNeeds(WithAddition(editor.State(), addition).Document).empty();
}

bool AddOrOfferRoom(ActionContext &context, QWidget *parent, const QString &name, bool enemies,
                    const BudgetedAddition &addition)
{
    Editor &editor = context.GetEditor();
    Outcome added = Outcome::Success();
    editor.Edit(name, [&](EditorState &s) { added = addition(s); });
    if (added)
        return true;
    const QString caption = enemies ? CantAddEnemyCaption() : CantAddObjectCaption();
    const MessageKind kind = enemies ? MessageKind::Plain : MessageKind::Information;
    const auto made = [&addition](EditorState &s) { addition(s); };
    return OfferMakeRoom(context, parent, caption, added.Message, kind, made) &&
           editor.Edit(name, made);
}

bool AddOrOfferRoom(ActionContext &context, QWidget *parent, const AddRequest &request)
{
    return AddOrOfferRoom(context, parent, AddStepName(context.GetEditor().Document(), request),
                          request.What.IsEnemy(),
                          [request](EditorState &s) { return AddItem(s, s.View, request); });
}

}  // namespace reshaper
