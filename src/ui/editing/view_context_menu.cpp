/*
 * Builds the level view's right-click menu for one cell. Each action is a lambda that captures the
 * cell and the action context by reference, so the context must outlive the menu. Additions go
 * through AddOrOfferRoom, the delete and clipboard entries through their commands, and type
 * changes through Editor::Edit under a step name. The palette pick is read once at build time for
 * Add object. Add enemy calls the pick again when triggered. The type submenu reflects the
 * selection as it was when the menu was built.
 */
#include "ui/editing/view_context_menu.h"

#include "core/area/document.h"
#include "core/common/hex.h"
#include "core/editing/add_delete.h"
#include "core/editing/edit_commands.h"
#include "core/editing/name_tables.h"
#include "core/editing/selection.h"
#include "ui/actions/action_context.h"
#include "ui/common/user_prompts.h"
#include "ui/datatools/make_room.h"
#include "ui/editing/clipboard_commands.h"
#include "view/editor/editor.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace reshaper {

namespace {

// The 256 types are split into sixteen submenus of sixteen each, from 00 - 0F up to F0 - FF.
constexpr int kTypesPerGroup = 16;

/** The enemy type the palette gives, else the one the user types (hex); none on Cancel. */
std::optional<int> EnemyTypeToAdd(ActionContext &context, const PalettePick &pick)
{
    // A picked enemy wins and no question is asked. Only the low byte of its code is kept as the
    // type.
    if (const std::optional<PaletteChoice> choice = pick ? pick() : std::nullopt;
        choice && choice->IsEnemy())
        return choice->Code & 255;
    const QString text =
        context.Prompts()
            .AskText(context.Parent(),
                     QCoreApplication::translate("ViewContextMenu", "Enemy type (hex, 00 to FF):"),
                     QCoreApplication::translate("ViewContextMenu", "Add enemy here"),
                     QStringLiteral("01"))
            .trimmed();
    // The answer is trimmed, so Cancel, an empty answer and a blank answer all end here without a
    // message.
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    // Base 16 reads both "1a" and "1A" as 26. Unreadable text, a negative number, or a value such
    // as "100" (256) gets the message and adds nothing.
    const int type = text.toInt(&ok, 16);
    if (!ok || type < 0 || type > 255) {
        context.Prompts().ShowMessage(
            context.Parent(), CantAddEnemyCaption(),
            QCoreApplication::translate(
                "ViewContextMenu", "\"%1\" is not an enemy type: give a hex number from 00 to FF.")
                .arg(text),
            MessageKind::Plain);
        return std::nullopt;
    }
    return type;
}

void AddEnemyHere(ActionContext &context, QPoint cell, const PalettePick &pick)
{
    // Nothing is added when no type comes back.
    if (const std::optional<int> type = EnemyTypeToAdd(context, pick))
        AddOrOfferRoom(context, context.Parent(), AddRequest{{PaletteChoice::Kind::Enemy, *type}, cell});
}

/** The type every selected item shares, or none. */
std::optional<int> SharedType(const EditorState &state, const std::vector<int> &items)
{
    // The result starts empty and takes the first item's type; any later item with another type
    // returns none at once. The indexes point into Objects or Enemies, following the edit target.
    // An empty list also gives none.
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
    std::vector<int> items = SelectedItems(state, state.View);
    // Specials are removed before the menu is built, so a selection made only of special objects
    // leaves the type submenu disabled.
    if (objects)  // a special object's type is its kind: it has no type to choose
        std::erase_if(
            items, [&](int index) { return state.Document.Objects[std::size_t(index)].IsSpecial; });
    QMenu *types =
        menu.addMenu(objects ? QCoreApplication::translate("ViewContextMenu", "Object &type")
                             : QCoreApplication::translate("ViewContextMenu", "Enemy &type"));
    // A disabled submenu is still added, so the menu keeps the same entries; it simply gets no
    // groups.
    types->setEnabled(!items.empty());
    if (items.empty())
        return;
    const std::optional<int> current = SharedType(state, items);
    const NameTables &names = editor.Names();
    // Object names depend on the area's object set. Enemy names come from one table shared by all
    // areas.
    const int objectSet = ObjectSet(state.Document);
    for (int first = 0; first < 256; first += kTypesPerGroup) {
        QMenu *group = types->addMenu(
            QStringLiteral("%1 - %2").arg(HexByte(first), HexByte(first + kTypesPerGroup - 1)));
        for (int type = first; type < first + kTypesPerGroup; ++type) {
            const QString name = objects ? names.ObjectName(objectSet, type)
                                         : names.EnemyNameTable[std::size_t(type)];
            QAction *entry = group->addAction(HexByte(type) + QStringLiteral("  ") + name);
            entry->setCheckable(true);
            // When the types are mixed, current is empty and compares unequal to every type, so no
            // entry is checked.
            entry->setChecked(current == type);
            entry->setData(type);
            // The editor and state are fetched again on trigger, so the step name and the change
            // follow the selection as it is at that moment. Because the group is the receiver, the
            // connection ends when the group is deleted.
            QObject::connect(entry, &QAction::triggered, group, [&context, type] {
                Editor &e = context.GetEditor();
                e.Edit(ChangeTypeStepName(e.State(), e.State().View),
                       [type](EditorState &s) { ChangeSelectedTypes(s, s.View, type); });
            });
        }
    }
}

}  // namespace

QMenu *MakeViewContextMenu(ActionContext &context, QPoint cell, const PalettePick &pick,
                           QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ViewContextMenu"));
    // An enemy pick is cleared here, which leaves Add object disabled, because that entry only
    // adds objects.
    std::optional<PaletteChoice> object = pick ? pick() : std::nullopt;
    if (object && object->IsEnemy())
        object.reset();
    QAction *addObject =
        menu->addAction(QCoreApplication::translate("ViewContextMenu", "Add &object here"));
    addObject->setEnabled(object.has_value());
    if (object)
        QObject::connect(addObject, &QAction::triggered, menu, [&context, cell, what = *object] {
            AddOrOfferRoom(context, context.Parent(), AddRequest{what, cell});
        });
    QAction *addEnemy =
        menu->addAction(QCoreApplication::translate("ViewContextMenu", "Add &enemy here"));
    // The pick function is copied and only called on trigger. Add enemy is therefore always
    // enabled and asks for a type when no enemy is picked.
    QObject::connect(addEnemy, &QAction::triggered, menu,
                     [&context, cell, pick] { AddEnemyHere(context, cell, pick); });
    menu->addSeparator();

    // The selection is read once here; Delete, Copy and Cut are enabled only when it is not empty.
    const bool selected =
        !SelectedItems(context.GetEditor().State(), context.GetEditor().State().View).empty();
    // Adds one entry that calls run with the context. run is copied into a connection whose
    // receiver is the menu, so the connection ends with the menu.
    const auto add = [&](const QString &caption, bool enabled, auto run) {
        QAction *action = menu->addAction(caption);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, menu, [&context, run] { run(context); });
        return action;
    };
    add(QCoreApplication::translate("ViewContextMenu", "&Delete"), selected, DeleteSelection);
    add(QCoreApplication::translate("ViewContextMenu", "&Copy"), selected, CopySelection);
    add(QCoreApplication::translate("ViewContextMenu", "Cu&t"), selected, CutSelection);
    // Paste here is enabled whether or not anything is selected.
    add(QCoreApplication::translate("ViewContextMenu", "&Paste here"), true,
        [cell](ActionContext &c) { PasteItemsAt(c, cell); });
    menu->addSeparator();
    AddTypeMenu(context, *menu);
    return menu;
}

}  // namespace reshaper
