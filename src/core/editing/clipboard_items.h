#pragma once

#include "core/area/open_area.h"
#include "core/common/outcome.h"
#include "core/editing/view_state.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace reshaper {

/** The clipboard format of copied objects and enemies: the area file's JSON. */
inline QString AreaItemsMimeType()
{
    return QStringLiteral("application/x-reshaper-area+json");
}

/**
 * Objects or enemies copied from an area, as that area held them (EditingForm), with the top-left
 * cell of the group: pasting puts that cell where the items go and keeps the rest around it.
 */
struct ClipboardItems {
    /** Objects (0) or enemies (1). */
    int Target = 0;
    /** The area they came from scrolls vertically. */
    bool Vertical = false;
    QPoint Origin;
    std::vector<AreaObject> Objects;
    std::vector<AreaEnemy> Enemies;
};

/**
 * The selection of the current mode as the area file's JSON: the area's header, the selected
 * objects (or enemies) in the file's form, and "items" ("objects" or "enemies") and "origin"
 * (the group's top-left cell). Empty when nothing is selected.
 */
QByteArray CopiedItemsJson(const OpenArea &area, const ViewState &view);

/**
 * Reads what CopiedItemsJson wrote (from this editor or another one). Text that isn't such JSON
 * fails with a message that says what is wrong, and \a items stays as it was.
 */
Outcome ReadCopiedItems(const QByteArray &text, ClipboardItems &items);

/**
 * Adds \a items to the area with the group's top-left cell at \a cell (one cell right of where
 * they were copied when there is none), charged against the free bytes as an addition is, and
 * makes them the selection of their mode, which becomes current. Special objects keep their kind;
 * positions stay on the area's grid. Refused, changing nothing, with the Add dialogs' texts when
 * the bytes are too few or the lists would pass 1000 entries.
 */
Outcome PasteItems(OpenArea &area, ViewState &view, const ClipboardItems &items,
                   std::optional<QPoint> cell);

/** Where PasteItems puts the group's top-left cell. */
QPoint PasteCell(const ClipboardItems &items, std::optional<QPoint> cell);

}  // namespace reshaper
