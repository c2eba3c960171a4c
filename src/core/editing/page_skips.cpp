#include "core/editing/page_skips.h"

#include "core/area/area_codec.h"

#include <optional>

namespace reshaper {

namespace {

constexpr int kRowsPerPage = 15;
constexpr int kLongestStep = 14;
constexpr int kSkipOnePage = 2;
constexpr int kSkipTwoPages = 3;
constexpr int kBackToStart = 4;

/** An object the level data cannot reach: the page of the running row before it, and its own. */
struct Gap {
    int FromPage = 0;
    int ToPage = 0;
    int Layer = 0;
};

/** The first object, in the encoder's order, that lies too far after the running row. */
std::optional<Gap> FirstGap(const AreaDocument &doc)
{
    AreaDocument stream = doc;
    SortIntoStreamOrder(stream, true);
    int row = 0;
    for (int n = 1; n <= stream.ObjectCount(); ++n) {
        const AreaObject &o = stream.Objects[std::size_t(n)];
        if (o.IsSpecial) {
            // The running row as the encoder and the game keep it.
            if (o.SpecialKind() == kSkipOnePage)
                row = kRowsPerPage * (row / kRowsPerPage) + kRowsPerPage;
            else if (o.SpecialKind() == kSkipTwoPages)
                row = kRowsPerPage * (row / kRowsPerPage) + 2 * kRowsPerPage;
            else if (o.SpecialKind() == kBackToStart)
                row = 0;
            continue;
        }
        if (o.Y - row > kLongestStep)
            return Gap{row / kRowsPerPage, o.Y / kRowsPerPage, o.Layer};
        // An object behind the running row is a fault no skip mends; the save names it.
        if (o.Y >= row)
            row = o.Y;
    }
    return std::nullopt;
}

AreaObject SkipOn(int page, int kind, int layer, bool vertical)
{
    AreaObject o;
    o.Type = kSpecialTypeCode;
    o.IsSpecial = true;
    o.Layer = layer;
    if (vertical) {
        o.X = kind;
        o.Y = page * kRowsPerPage + kLongestStep;
    } else {
        o.X = page * 16 + kind;
        o.Y = kLongestStep;
    }
    return o;
}

/** The index after the last object of \a layer (layers lie one after the other). */
int EndOfLayer(const AreaDocument &doc, int layer)
{
    int end = 1;
    for (int n = 1; n <= doc.ObjectCount(); ++n)
        if (doc.Objects[std::size_t(n)].Layer <= layer)
            end = n + 1;
    return end;
}

}  // namespace

int AddPageSkips(AreaDocument &doc, int &selectedObject, std::vector<int> *selectedObjects)
{
    int added = 0;
    // Each round mends one gap; a gap mended never opens again, so the rounds end.
    while (doc.ObjectCount() < kMaxEntries) {
        const std::optional<Gap> gap = FirstGap(doc);
        if (!gap)
            break;
        int at = EndOfLayer(doc, gap->Layer);
        for (int page = gap->FromPage; page < gap->ToPage && doc.ObjectCount() < kMaxEntries;) {
            const int kind = gap->ToPage - page >= 2 ? kSkipTwoPages : kSkipOnePage;
            doc.Objects.insert(doc.Objects.begin() + at,
                               SkipOn(page, kind, gap->Layer, doc.IsVertical != 0));
            if (selectedObject >= at)
                ++selectedObject;
            if (selectedObjects)
                for (int &index : *selectedObjects)
                    if (index >= at)
                        ++index;
            ++at;
            ++added;
            --doc.FreeLevelBytes;
            page += kind == kSkipTwoPages ? 2 : 1;
        }
    }
    return added;
}

QString PageSkipNote(int added)
{
    if (added <= 0)
        return {};
    return added == 1 ? QStringLiteral("1 page skip added")
                      : QStringLiteral("%1 page skips added").arg(added);
}

}  // namespace reshaper
