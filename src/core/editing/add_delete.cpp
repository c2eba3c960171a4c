/*
 * Adds, deletes and retypes the objects and enemies of an open area's document, keeping the free
 * byte counts in step with each change and pointing the view's selection at the result. Additions
 * go through AddItem or AddEnemy into AddEnemyAt or AddObjectAt, each of which checks the free
 * bytes and the entry limit before it changes anything. Index 0 of Objects and Enemies is not an
 * item: loops run from 1 to the count, and DeleteAll shrinks both lists to that single entry. The
 * step-name functions read the same state as the edits they name; AddStepName gives the index the
 * new item takes, so it fits the document before the addition.
 */
#include "core/editing/add_delete.h"

#include "core/area/forms.h"
#include "core/editing/edit_commands.h"
#include "core/editing/selection.h"

#include <algorithm>
#include <cmath>

namespace reshaper {

namespace {

// The cap on ReadBoxNumber's value while digits accumulate, which keeps the result within int.
constexpr double kLargestBoxNumber = 1e9;
constexpr int kNewEnemyType = 1;

/** Adds an enemy of \a type at \a cell (kept on the area's grid), charged the pages it opens. */
Outcome AddEnemyAt(OpenArea &area, ViewState &view, int type, QPoint cell)
{
    AreaDocument &doc = area.Document;
    // The type is masked to a byte; ClampToGrid then pulls the position onto the area's grid.
    AreaEnemy enemy{type & 255, cell.x(), cell.y()};
    ClampToGrid(enemy, doc.IsVertical != 0);
    // A page is 16 positions along the area (Y when vertical, X otherwise). Example: X = 40 in a
    // horizontal area is page 2; with LastEnemyPage 0 the enemy opens 2 pages and costs 2 + 2 = 4
    // bytes, while an enemy on a page already reached costs 2.
    const int page = (doc.IsVertical ? enemy.Y : enemy.X) / 16;
    const int pages = std::max(0, page - doc.LastEnemyPage);
    if (doc.FreeEnemyBytes < 2 + pages)
        return Outcome::Failure(QStringLiteral("Not enough free space!"));
    if (doc.EnemyCount() >= kMaxEntries)
        return Outcome::Failure(
            QStringLiteral("The area holds %1 enemies, as many as the editor keeps.")
                .arg(kMaxEntries));
    doc.FreeEnemyBytes -= 2 + pages;
    doc.LastEnemyPage += pages;
    doc.Enemies.push_back(enemy);
    // The keys act on the new enemy.
    SelectOnly(view, kEnemyTarget, doc.EnemyCount());
    view.EditTarget = kEnemyTarget;
    return Outcome::Success();
}

/** Adds the object of \a request, as AddItem describes. */
Outcome AddObjectAt(OpenArea &area, ViewState &view, const AddRequest &request)
{
    AreaDocument &doc = area.Document;
    const bool special = request.What.Of == PaletteChoice::Kind::SpecialObject;
    // Clamped to 0..6 even for a normal object, for which the kind is not used.
    const int kind = std::clamp(request.What.Code, 0, kAddableSpecialKinds - 1);
    const int bytes = CategoryBytes(special ? kind : kNormalObjectCategory);
    if (doc.FreeLevelBytes < bytes)
        return Outcome::Failure(QStringLiteral("Not enough free space to add object!"));
    if (doc.ObjectCount() >= kMaxEntries)
        return Outcome::Failure(
            QStringLiteral("The area holds %1 objects, as many as the editor keeps.")
                .arg(kMaxEntries));

    AreaObject o;
    // The layer is clamped to 0..kMaxEntries, the same clamp AddStepName uses, so the step's name
    // and the insertion index agree.
    o.Layer = std::clamp(request.Layer, 0, kMaxEntries);
    // Positions stay on the area's grid, where the keyboard and the mouse can reach them.
    const bool vertical = doc.IsVertical != 0;
    o.X = std::clamp(request.Cell.x(), 0, vertical ? kLastColumnOfPage : kLastPositionAlongArea);
    o.Y = std::clamp(request.Cell.y(), 0, vertical ? kLastPositionAlongArea : kLastObjectRowOfPage);
    if (special) {
        o.IsSpecial = true;
        o.Type = kSpecialTypeCode;
        // Example: X = 40 with kind 5 keeps page 2 (40 / 16) and becomes 32 + 5 = 37.
        o.X = (o.X / 16) * 16 + kind;  // the kind takes the column; the page stays
    } else {
        o.Type = request.What.Code & 255;
    }
    // The new object takes this index, and the selection follows it.
    const int at = ObjectInsertionIndex(doc, o.Layer);
    doc.Objects.insert(doc.Objects.begin() + at, o);
    doc.FreeLevelBytes -= bytes;
    SelectOnly(view, kObjectTarget, at);
    view.EditTarget = kObjectTarget;
    return Outcome::Success();
}

}  // namespace

int CategoryBytes(int category)
{
    return category == kNormalObjectCategory ? 2 : SpecialRecordLength(category);
}

// Reads the number by hand, from the start of the text, so that trailing text is ignored; a sign
// with no digits reads as 0.
int ReadBoxNumber(const QString &text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    double value = 0;
    while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        // Capping at each digit keeps a long run of digits from growing without bound:
        // "12345678901" stops at 1,000,000,000.
        value = std::min(kLargestBoxNumber, value * 10 + (text[i].unicode() - '0'));
        ++i;
    }
    // Fraction digits are read only after a point, with or without digits before it: ".5" gives
    // 0.5, which rounds to 1.
    if (i < n && text[i] == QLatin1Char('.')) {
        double scale = 0.1;
        for (++i; i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
            value += scale * (text[i].unicode() - '0');
            scale /= 10;
        }
    }
    // The sign is applied after rounding, so std::round's half-away-from-zero holds for negatives:
    // "-2.5" gives -3.
    const double rounded = std::min(kLargestBoxNumber, std::round(value));
    return int(negative ? -rounded : rounded);
}

int TypeFromBox(const QString &text)
{
    // % keeps the dividend's sign, so abs makes the result positive: "-300" gives -44, then 44
    // (0x2C).
    return std::abs(ReadBoxNumber(text) % 256);
}

int ObjectInsertionIndex(const AreaDocument &doc, int layer)
{
    // The search starts at 1 and looks only for an equal layer. Example: layers 0, 0, 1 at indices
    // 1..3 give 3 for layer 1 and 4 for layer 2.
    for (int n = 1; n <= doc.ObjectCount(); ++n)
        if (doc.Objects[std::size_t(n)].Layer == layer)
            return n;
    return doc.ObjectCount() + 1;
}

Outcome AddEnemy(OpenArea &area, ViewState &view)
{
    // The position is the view's scroll position; AddEnemyAt puts it on the grid.
    return AddEnemyAt(area, view, kNewEnemyType, QPoint(view.ScrollX, view.ScrollY));
}

std::optional<int> ReadHexTypeCode(const QString &text)
{
    // A "0x" prefix or an "h" suffix is stripped first, so "0x" alone leaves nothing and is
    // refused.
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    else if (digits.endsWith(QLatin1Char('h'), Qt::CaseInsensitive))
        digits.chop(1);
    // One or two digits remain once the prefix or suffix is gone; "100" and "0x1FF" are refused.
    if (digits.isEmpty() || digits.size() > 2)
        return std::nullopt;
    bool ok = false;
    const int code = digits.toInt(&ok, 16);
    // toInt accepts a leading sign, so a sign is refused separately: "+F" gives nothing, not 0x0F.
    if (!ok || digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-')))
        return std::nullopt;
    return code;
}

Outcome AddItem(OpenArea &area, ViewState &view, const AddRequest &request)
{
    // An enemy's code is passed unmasked; AddEnemyAt masks it to a byte.
    if (request.What.IsEnemy())
        return AddEnemyAt(area, view, request.What.Code, request.Cell);
    return AddObjectAt(area, view, request);
}

QString AddStepName(const AreaDocument &doc, const AddRequest &request)
{
    // The enemy's number is where push_back will put it; the object's number repeats AddObjectAt's
    // layer clamp and insertion index.
    if (request.What.IsEnemy())
        return EditName(EditKind::AddEnemy, doc.EnemyCount() + 1);
    return EditName(EditKind::AddObject,
                    ObjectInsertionIndex(doc, std::clamp(request.Layer, 0, kMaxEntries)));
}

bool DeleteSelected(OpenArea &area, ViewState &view)
{
    AreaDocument &doc = area.Document;
    const int target = view.EditTarget;
    const std::vector<int> items = SelectedItems(area, view, target);
    if (items.empty())
        return false;
    // From the back, so that the indices still to go stay where they are.
    for (auto n = items.rbegin(); n != items.rend(); ++n) {
        if (target == kObjectTarget) {
            // Each object gives back its own record length; each enemy gives back 2, and
            // LastEnemyPage is left as it was.
            doc.FreeLevelBytes += doc.Objects[std::size_t(*n)].RecordLength();
            doc.Objects.erase(doc.Objects.begin() + *n);
        } else {
            doc.FreeEnemyBytes += 2;  // the pages stay
            doc.Enemies.erase(doc.Enemies.begin() + *n);
        }
    }
    // The item after the first deleted one takes the selection, as after a single delete.
    SelectOnly(view, target, std::min(items.front(), ItemCount(area, target)));
    return true;
}

QString DeleteStepName(const OpenArea &area, const ViewState &view)
{
    const int target = view.EditTarget;
    const std::vector<int> items = SelectedItems(area, view, target);
    // A plural name carries the count; a single name carries the current item's index.
    if (items.size() > 1)
        return EditName(target == kObjectTarget ? EditKind::DeleteObjects : EditKind::DeleteEnemies,
                        int(items.size()));
    return EditName(target == kObjectTarget ? EditKind::DeleteObject : EditKind::DeleteEnemy,
                    CurrentItem(view, target));
}

bool ChangeSelectedTypes(OpenArea &area, ViewState &view, int type)
{
    bool changed = false;
    const int target = view.EditTarget;
    for (int index : SelectedItems(area, view, target)) {
        // The reference is taken before the special check but is not written for a special object.
        int &value = target == kObjectTarget ? area.Document.Objects[std::size_t(index)].Type
                                             : area.Document.Enemies[std::size_t(index)].Type;
        if (target == kObjectTarget && area.Document.Objects[std::size_t(index)].IsSpecial)
            continue;
        // Changed is worked out before the write, against the same byte that is then stored.
        changed = changed || value != (type & 255);
        value = type & 255;
    }
    return changed;
}

QString ChangeTypeStepName(const OpenArea &area, const ViewState &view)
{
    const int target = view.EditTarget;
    const std::vector<int> items = SelectedItems(area, view, target);
    if (items.size() > 1)
        return EditName(target == kObjectTarget ? EditKind::ChangeObjectTypes
                                                : EditKind::ChangeEnemyTypes,
                        int(items.size()));
    return EditName(target == kObjectTarget ? EditKind::ChangeObjectType
                                            : EditKind::ChangeEnemyType,
                    CurrentItem(view, target));
}

bool DeleteAll(OpenArea &area, ViewState &view)
{
    AreaDocument &doc = area.Document;
    const bool any = doc.ObjectCount() > 0 || doc.EnemyCount() > 0;
    // Each object's record length comes back, and 2 bytes per enemy; the enemy pages opened stay
    // counted.
    for (int n = 1; n <= doc.ObjectCount(); ++n)
        doc.FreeLevelBytes += doc.Objects[std::size_t(n)].RecordLength();
    doc.FreeEnemyBytes += 2 * doc.EnemyCount();
    // Only entry 0 stays in each list; selecting 0 on both targets leaves nothing selected.
    doc.Objects.resize(1);
    doc.Enemies.resize(1);
    SelectOnly(view, kObjectTarget, 0);
    SelectOnly(view, kEnemyTarget, 0);
    return any;
}

}  // namespace reshaper
