/*
 * Builds the status text for a cell: its page, column and row, what lies there, and the document's
 * free level and enemy bytes; with no cell only the free counts show. CellStatus is a label that
 * sets this text each time Show is called.
 */
#include "ui/editing/cell_status.h"

#include "core/area/property_tables.h"
#include "core/editing/mouse_commands.h"
#include "core/editing/name_tables.h"
#include "view/editor/editor_state.h"

namespace reshaper {

namespace {

QString Hex(int value)
{
    // Two upper-case hex digits, zero-padded: 10 gives "0A".
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

/** Page, column and row of a cell: pages run along the area, 16 columns or 15 rows each. */
QString Place(const EditorState &state, QPoint cell)
{
    const bool vertical = state.Document.IsVertical != 0;
    // A vertical area pages by rows and a horizontal one by columns: with 15 rows a page, cell (3,
    // 40) in a vertical area is page 2, column 3, row 10.
    const int page = vertical ? cell.y() / kScreenRows : cell.x() / kScreenColumns;
    const int column = vertical ? cell.x() : cell.x() % kScreenColumns;
    const int row = vertical ? cell.y() % kScreenRows : cell.y();
    return CellStatus::tr("Page %1, column %2, row %3").arg(Hex(page)).arg(column).arg(row);
}

QString WhatLies(const EditorState &state, const PropertyTables &tables, const NameTables &names,
                 QPoint cell)
{
    const AreaDocument &doc = state.Document;
    // Enemies are checked before objects, so an enemy standing on an object is the one named; a
    // result of 0 counts as none.
    if (const int enemy = EnemyAt(state, tables, cell)) {
        // Only the low byte of the type indexes the name table.
        const int type = doc.Enemies[std::size_t(enemy)].Type & 255;
        return CellStatus::tr("enemy %1: %2 (%3)")
            .arg(enemy)
            .arg(names.EnemyNameTable[std::size_t(type)], Hex(type));
    }
    if (const int object = ObjectAt(state, state.View, tables, cell)) {
        const AreaObject &o = doc.Objects[std::size_t(object)];
        // A special object is named from the special-object table by its kind.
        if (o.IsSpecial)
            return CellStatus::tr("object %1: %2 (special %3)")
                .arg(object)
                .arg(names.SpecialObjectNameTable[std::size_t(o.SpecialKind())],
                     Hex(o.SpecialKind()));
        return CellStatus::tr("object %1: %2 (%3)")
            .arg(object)
            .arg(names.ObjectName(ObjectSet(doc), TypeCode(o)), Hex(TypeCode(o) & 255));
    }
    return CellStatus::tr("empty");
}

}  // namespace

QString CellStatusText(const EditorState &state, const PropertyTables &tables,
                       const NameTables &names, std::optional<QPoint> cell)
{
    const QString free = CellStatus::tr("Free: %1 level bytes, %2 enemy bytes")
                             .arg(state.Document.FreeLevelBytes)
                             .arg(state.Document.FreeEnemyBytes);
    if (!cell)
        return free;
    // The text reads "place: what lies there | free counts".
    return QStringLiteral("%1: %2 | %3")
        .arg(Place(state, *cell), WhatLies(state, tables, names, *cell), free);
}

CellStatus::CellStatus(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("CellStatus"));
}

void CellStatus::Show(const EditorState &state, const PropertyTables &tables,
                      const NameTables &names, std::optional<QPoint> cell)
{
    setText(CellStatusText(state, tables, names, cell));
}

}  // namespace reshaper
