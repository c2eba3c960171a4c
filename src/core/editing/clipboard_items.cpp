/*
 * Copies selected objects or enemies to text in the area file's JSON format and pastes such text
 * back into an area. CopiedItemsJson builds a throwaway document holding only the area's header
 * and the selection, writes it through AreaJson, removes the keys that describe the source area,
 * and adds "items" and "origin". ReadCopiedItems checks the text through ReadAreaJson, then reads
 * the two added keys and turns the objects into editing form. PasteCell and PasteItems shift the
 * group so its origin lands on the chosen cell, check space and entry limits before changing
 * anything, insert the items and select them.
 */
#include "core/editing/clipboard_items.h"

#include "core/area/forms.h"
#include "core/editing/add_delete.h"
#include "core/editing/area_json.h"
#include "core/editing/selection.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <climits>
#include <set>

namespace reshaper {

namespace {

// Keys added to the area file's JSON; ReadAreaJson ignores them.
const QString kItemsKey = QStringLiteral("items");
const QString kOriginKey = QStringLiteral("origin");
const QString kObjectsName = QStringLiteral("objects");
const QString kEnemiesName = QStringLiteral("enemies");

/** Keys of the area file that describe the area's place, not the copied items. */
const char *const kPlaceKeys[] = {
    "area",           "variant",          "level_data_offset", "enemy_data_offset",
    "enemy_data_end", "free_level_bytes", "free_enemy_bytes",  "last_enemy_page"};

// Every read failure is wrapped in one message that gives the specific reason in parentheses.
Outcome NotOurs(const QString &why)
{
    return Outcome::Failure(
        QStringLiteral("The clipboard holds no objects or enemies copied in the editor (%1).")
            .arg(why));
}

/** \a o moved to \a to in an area of the given direction; a special object keeps its kind. */
void PlaceObject(AreaObject &o, QPoint to, bool vertical)
{
    // In a horizontal area, a special object's X is its page start plus its kind. For example, a
    // target column of 37 with kind 2 gives 32 + 2 = 34. In a vertical area, X holds only the
    // kind.
    const int kind = o.SpecialKind();
    if (o.IsSpecial)
        o.X = vertical ? kind : (std::max(0, to.x()) / 16) * 16 + kind;
    else
        o.X = to.x();
    o.Y = to.y();
    ClampToGrid(o, vertical);
}

// Page of an enemy along the area's page axis, 16 cells per page.
int PageOf(const AreaEnemy &e, bool vertical)
{
    return (vertical ? e.Y : e.X) / 16;
}

}  // namespace

QByteArray CopiedItemsJson(const OpenArea &area, const ViewState &view)
{
    const int target = view.EditTarget;
    const std::vector<int> selected = SelectedItems(area, view, target);
    // An empty selection yields empty bytes rather than JSON.
    if (selected.empty())
        return {};
    OpenArea copy;
    copy.Document.HeaderBits = area.Document.HeaderBits;
    copy.Document.IsVertical = area.Document.IsVertical;
    // The file's readers take the direction from header bit 0; a flipped bit not yet refreshed
    // must not turn the items.
    copy.Document.HeaderBits[0] = area.Document.IsVertical ? 0 : 1;
    // Starts at INT_MAX so the first item sets the origin, and each later item can only lower it.
    QPoint origin(INT_MAX, INT_MAX);
    const auto widen = [&origin](int x, int y) {
        origin = QPoint(std::min(origin.x(), x), std::min(origin.y(), y));
    };
    for (int index : selected) {
        if (target == kObjectTarget) {
            const AreaObject &o = area.Document.Objects[std::size_t(index)];
            copy.Document.Objects.push_back(o);
            // A special object's column is its kind: its place is its page and row.
            widen(o.IsSpecial && !area.Document.IsVertical ? o.X - o.SpecialKind() : o.X, o.Y);
        } else {
            const AreaEnemy &e = area.Document.Enemies[std::size_t(index)];
            copy.Document.Enemies.push_back(e);
            widen(e.X, e.Y);
        }
    }
    // The copy carries only the header and the selected items, and the place keys it writes are
    // removed next.
    QJsonObject json = AreaJson(copy.Document, copy.Index, copy.Rom.Variant);
    for (const char *key : kPlaceKeys)
        json.remove(QString::fromLatin1(key));
    json.insert(kItemsKey, target == kObjectTarget ? kObjectsName : kEnemiesName);
    json.insert(kOriginKey,
                QJsonObject{{QStringLiteral("x"), origin.x()}, {QStringLiteral("y"), origin.y()}});
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

Outcome ReadCopiedItems(const QByteArray &text, ClipboardItems &items)
{
    // Text that is blank or only whitespace is rejected before parsing.
    if (text.trimmed().isEmpty())
        return NotOurs(QStringLiteral("it is empty"));
    AreaContent content;
    // Full validation of header, objects and enemies happens here. Any fault message from it is
    // passed on inside NotOurs.
    if (Outcome read = ReadAreaJson(text, content); !read)
        return NotOurs(read.Message);
    // Parsing again is needed to reach "items" and "origin". ReadAreaJson has already shown the
    // text is a valid object.
    const QJsonObject top = QJsonDocument::fromJson(text).object();
    const QString kind = top.value(kItemsKey).toString();
    if (kind != kObjectsName && kind != kEnemiesName)
        return NotOurs(QStringLiteral("\"items\" must be \"objects\" or \"enemies\""));
    const QJsonObject origin = top.value(kOriginKey).toObject();
    const QJsonValue x = origin.value(QStringLiteral("x"));
    const QJsonValue y = origin.value(QStringLiteral("y"));
    // The origin must be numeric on both axes and within 0..4095. It is not checked for being
    // whole, and toInt() below converts it.
    if (!x.isDouble() || !y.isDouble() || x.toDouble() < 0 || y.toDouble() < 0 ||
        x.toDouble() > 4095 || y.toDouble() > 4095)
        return NotOurs(QStringLiteral("\"origin\" needs \"x\" and \"y\", 0 to 4095"));
    ClipboardItems read;
    read.Target = kind == kObjectsName ? kObjectTarget : kEnemyTarget;
    read.Origin = QPoint(x.toInt(), y.toInt());
    // The objects come in the file's form; the header tells the direction they are for.
    AreaDocument doc;
    doc.HeaderBits = content.HeaderBits;
    doc.IsVertical = 1 - content.HeaderBits[0];
    read.Vertical = doc.IsVertical != 0;
    doc.Objects.insert(doc.Objects.end(), content.Objects.begin(), content.Objects.end());
    // Objects arrive in stream form and are converted for the direction the header gives. The list
    // then starts at index 1, so index 0 is skipped below.
    ToEditingForm(doc);
    if (read.Target == kObjectTarget)
        read.Objects.assign(doc.Objects.begin() + 1, doc.Objects.end());
    else
        read.Enemies = content.Enemies;
    // Fails when the list named by "items" is empty, even if the other list has entries.
    if (read.Objects.empty() && read.Enemies.empty())
        return NotOurs(QStringLiteral("it lists no %1").arg(kind));
    items = std::move(read);
    return Outcome::Success();
}

QPoint PasteCell(const ClipboardItems &items, std::optional<QPoint> cell)
{
    // A given cell is clamped to 0 or more on both axes. Without one, the group goes one column
    // right of its origin; for example, origin (10, 4) gives (11, 4).
    return cell ? QPoint(std::max(0, cell->x()), std::max(0, cell->y()))
                : items.Origin + QPoint(1, 0);
}

Outcome PasteItems(OpenArea &area, ViewState &view, const ClipboardItems &items,
                   std::optional<QPoint> cell)
{
    AreaDocument &doc = area.Document;
    const bool vertical = doc.IsVertical != 0;
    // Every item moves by this one offset, so the group keeps its shape.
    const QPoint shift = PasteCell(items, cell) - items.Origin;
    std::vector<int> pasted;
    if (items.Target == kObjectTarget) {
        int bytes = 0;
        std::vector<AreaObject> objects = items.Objects;
        for (AreaObject &o : objects) {
            bytes += o.RecordLength();
            // The column is taken in the source area's direction, then placed in the target area's
            // direction, so a special object keeps its page position across directions.
            const int column = o.IsSpecial && !items.Vertical ? o.X - o.SpecialKind() : o.X;
            PlaceObject(o, QPoint(column, o.Y) + shift, vertical);
        }
        // Both limits are checked before the document changes, so a refusal leaves the area
        // untouched.
        if (doc.FreeLevelBytes < bytes)
            return Outcome::Failure(QStringLiteral("Not enough free space to add object!"));
        if (doc.ObjectCount() + int(objects.size()) > kMaxEntries)
            return Outcome::Failure(
                QStringLiteral("The area holds %1 objects, as many as the editor keeps.")
                    .arg(kMaxEntries));
        // Each goes before the first object of its layer, as an added object does, in the order
        // they were copied.
        std::vector<AreaObject> list{doc.Objects[0]};
        std::vector<bool> placed(objects.size(), false);
        std::set<int> seenLayers;
        // Moves the not-yet-placed pasted objects of one layer, or of any layer when any is true,
        // into the new list and records their indices for the selection.
        const auto placeLayer = [&](int layer, bool any) {
            for (std::size_t n = 0; n < objects.size(); ++n) {
                if (placed[n] || (!any && objects[n].Layer != layer))
                    continue;
                placed[n] = true;
                list.push_back(objects[n]);
                pasted.push_back(int(list.size()) - 1);
            }
        };
        // Rebuilds the list. The first time a layer appears, the pasted objects of that layer go
        // just before it. For example, with area layers 0, 0, 1 and pasted layers 1, 0, the pasted
        // layer-0 object goes first and the pasted layer-1 object goes before the area's layer-1
        // object.
        for (int n = 1; n <= doc.ObjectCount(); ++n) {
            const AreaObject &o = doc.Objects[std::size_t(n)];
            if (seenLayers.insert(o.Layer).second)
                placeLayer(o.Layer, false);
            list.push_back(o);
        }
        // Pasted objects whose layer the area lacks go at the end, in copied order.
        placeLayer(0, true);
        doc.Objects = std::move(list);
        doc.FreeLevelBytes -= bytes;
    } else {
        std::vector<AreaEnemy> enemies = items.Enemies;
        int lastPage = doc.LastEnemyPage;
        for (AreaEnemy &e : enemies) {
            e.X += shift.x();
            e.Y += shift.y();
            // Clamped after shifting, so the page charged below is the one the enemy really lands
            // on.
            ClampToGrid(e, vertical);
            lastPage = std::max(lastPage, PageOf(e, vertical));
        }
        const int pages = lastPage - doc.LastEnemyPage;
        // Each enemy costs 2 bytes and each newly opened page 1. For example, LastEnemyPage 3 and
        // an enemy landing on page 5 open 2 pages; with 3 enemies that comes to 8 bytes.
        const int bytes = 2 * int(enemies.size()) + pages;
        if (doc.FreeEnemyBytes < bytes)
            return Outcome::Failure(QStringLiteral("Not enough free space!"));
        if (doc.EnemyCount() + int(enemies.size()) > kMaxEntries)
            return Outcome::Failure(
                QStringLiteral("The area holds %1 enemies, as many as the editor keeps.")
                    .arg(kMaxEntries));
        for (const AreaEnemy &e : enemies) {
            doc.Enemies.push_back(e);
            // Appended enemies take the last indices, so the count after each push is that enemy's
            // index.
            pasted.push_back(doc.EnemyCount());
        }
        doc.FreeEnemyBytes -= bytes;
        doc.LastEnemyPage = lastPage;
    }
    view.EditTarget = items.Target;
    // The first pasted item becomes the current one of the selection.
    SelectItems(view, items.Target, pasted, pasted.front());
    return Outcome::Success();
}

}  // namespace reshaper
