#include "ui/editing/view_context_menu.h"

#include "core/area/document.h"
#include "core/common/hex.h"
#include "core/editing/add_delete.h"
#include "core/editing/edit_commands.h"
#include "core/editing/name_tables.h"
#include "core/editing/selection.h"
#include "ui/actions/action_context.h"
#include "ui/common/user_prompts.h"
#include "ui/editing/clipboard_commands.h"
#include "view/editor/editor.h"

#include <QAction>
#include <QMenu>

namespace reshaper {

namespace {

constexpr int kTypesPerGroup = 16;

void AddObjectHere(ActionContext &context, QPoint cell, int code)
{
    Editor &editor = context.GetEditor();
    AddObjectRequest request;
    const bool special = code >= kSpecialTypeCode;
    request.Category = special ? code - kSpecialTypeCode : kNormalObjectCategory;
    request.Type = QString::number(special ? 0 : code & 255);
    request.X = QString::number(cell.x());
    request.Y = QString::number(cell.y());
    Outcome added = Outcome::Success();
    const int index = ObjectInsertionIndex(editor.Document(), RequestedLayer(request));
    editor.Edit(EditName(EditKind::AddObject, index),
                [&](EditorState &s) { added = AddObject(s, request); });
    if (!added)
        context.Prompts().ShowMessage(context.Parent(), CantAddObjectCaption(), added.Message,
                                      MessageKind::Information);
}

/** The enemy type the palette gives, else the one the user types (hex); none on Cancel. */
std::optional<int> EnemyTypeToAdd(ActionContext &context, const PaletteChoices &choices)
{
    if (choices.Enemy)
        if (const std::optional<int> type = choices.Enemy())
            return *type & 255;
    const QString text =
        context.Prompts()
            .AskText(context.Parent(), QStringLiteral("Enemy type (hex, 00 to FF):"),
                     QStringLiteral("Add enemy here"), QStringLiteral("01"))
            .trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int type = text.toInt(&ok, 16);
    if (!ok || type < 0 || type > 255) {
        context.Prompts().ShowMessage(
            context.Parent(), CantAddEnemyCaption(),
            QStringLiteral("\"%1\" is not an enemy type: give a hex number from 00 to FF.")
                .arg(text),
            MessageKind::Plain);
        return std::nullopt;
    }
    return type;
}

void AddEnemyHere(ActionContext &context, QPoint cell, const PaletteChoices &choices)
{
    const std::optional<int> type = EnemyTypeToAdd(context, choices);
    if (!type)
        return;
    Editor &editor = context.GetEditor();
    Outcome added = Outcome::Success();
    editor.Edit(EditName(EditKind::AddEnemy, editor.Document().EnemyCount() + 1),
                [&](EditorState &s) { added = AddEnemyAt(s, *type, cell); });
    if (!added)
        context.Prompts().ShowMessage(context.Parent(), CantAddEnemyCaption(), added.Message,
                                      MessageKind::Plain);
}

/** The type every selected item shares, or none. */
std::optional<int> SharedType(const EditorState &state, const std::vector<int> &items)
{
    std::optional<int> shared;
    for (int index : items) {
        const int type = state.View.EditTarget == kObjectTarget
                             ? state.Document.Objects[std::size_t(index)].Type
                             : state.Document.Enemies[std::size_t(index)].Type;
        if (shared && *shared != type)
            return std::nullopt;
        shared = type;
    }
    return shared;
}

/** "Object type" / "Enemy type": the 256 types in sixteen groups, by hex code and name. */
void AddTypeMenu(ActionContext &context, QMenu &menu)
{
    Editor &editor = context.GetEditor();
    const EditorState &state = editor.State();
    const bool objects = state.View.EditTarget == kObjectTarget;
    std::vector<int> items = SelectedItems(state);
    if (objects)  // a special object's type is its kind: it has no type to choose
        std::erase_if(
            items, [&](int index) { return state.Document.Objects[std::size_t(index)].IsSpecial; });
    QMenu *types =
        menu.addMenu(objects ? QStringLiteral("Object &type") : QStringLiteral("Enemy &type"));
    types->setEnabled(!items.empty());
    if (items.empty())
        return;
    const std::optional<int> current = SharedType(state, items);
    const NameTables &names = editor.Names();
    const int objectSet = ObjectSet(state.Document);
    for (int first = 0; first < 256; first += kTypesPerGroup) {
        QMenu *group = types->addMenu(
            QStringLiteral("%1 - %2").arg(HexByte(first), HexByte(first + kTypesPerGroup - 1)));
        for (int type = first; type < first + kTypesPerGroup; ++type) {
            const QString name = objects ? names.ObjectName(objectSet, type)
                                         : names.EnemyNameTable[std::size_t(type)];
            QAction *entry = group->addAction(HexByte(type) + QStringLiteral("  ") + name);
            entry->setCheckable(true);
            entry->setChecked(current == type);
            entry->setData(type);
            QObject::connect(entry, &QAction::triggered, group, [&context, type] {
                Editor &e = context.GetEditor();
                e.Edit(ChangeTypeStepName(e.State()),
                       [type](EditorState &s) { ChangeSelectedTypes(s, type); });
            });
        }
    }
}

}  // namespace

QMenu *MakeViewContextMenu(ActionContext &context, QPoint cell, const PaletteChoices &choices,
                           QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ViewContextMenu"));
    const std::optional<int> object = choices.Object ? choices.Object() : std::nullopt;
    QAction *addObject = menu->addAction(QStringLiteral("Add &object here"));
    addObject->setEnabled(object.has_value());
    if (object)
        QObject::connect(addObject, &QAction::triggered, menu,
                         [&context, cell, code = *object] { AddObjectHere(context, cell, code); });
    QAction *addEnemy = menu->addAction(QStringLiteral("Add &enemy here"));
    QObject::connect(addEnemy, &QAction::triggered, menu,
                     [&context, cell, choices] { AddEnemyHere(context, cell, choices); });
    menu->addSeparator();

    const bool selected = !SelectedItems(context.GetEditor().State()).empty();
    const auto add = [&](const QString &caption, bool enabled, auto run) {
        QAction *action = menu->addAction(caption);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, menu, [&context, run] { run(context); });
        return action;
    };
    add(QStringLiteral("&Delete"), selected, DeleteSelection);
    add(QStringLiteral("&Copy"), selected, CopySelection);
    add(QStringLiteral("Cu&t"), selected, CutSelection);
    add(QStringLiteral("&Paste here"), true, [cell](ActionContext &c) { PasteItemsAt(c, cell); });
    menu->addSeparator();
    AddTypeMenu(context, *menu);
    return menu;
}

}  // namespace reshaper
