#include "view/render/area_picture.h"

#include "view/render/game_steps.h"

#include <algorithm>
#include <cstring>

namespace reshaper {

namespace {

constexpr int kPageWidth = 16 * kScreenColumns;
constexpr int kPageHeight = 16 * kScreenRows;

/** The scroll position that puts page \a page at the top left of the level view. */
void ScrollToPage(ViewState &view, bool vertical, int page)
{
    const QPoint origin = PageOrigin(vertical, page);
    view.ScrollX = origin.x();
    view.ScrollY = origin.y();
}

void PushObject(std::vector<int> &key, int index, const AreaObject &o)
{
    key.insert(key.end(), {index, o.Type, o.X, o.Y, o.Param1, o.Param2, int(o.IsSpecial), o.Layer});
}

/**
 * Whether object \a index is drawn on the page at the top left of \a pageState's view: the
 * renderer draws it (it is near the view) and its box, which may reach left or up, overlaps
 * the page along the area.
 */
bool ReachesPage(const OpenArea &area, const ViewState &view, const PropertyTables &tables,
                 int index)
{
    const AreaDocument &doc = area.Document;
    const AreaObject &o = doc.Objects[std::size_t(index)];
    if (!ObjectNearView(view, o.X, o.Y))
        return false;
    const bool vertical = doc.IsVertical != 0;
    const ObjectBoxSize box = ObjectBox(tables, doc, index, view.Options.ShowPointersAsObjects);
    const int at = vertical ? o.Y : o.X;
    const int size = vertical ? box.Height : box.Width;
    const int first = std::min(at, at + size - 1);
    const int last = std::max(at, at + size - 1);
    const int start = vertical ? view.ScrollY : view.ScrollX;
    const int length = vertical ? kScreenRows : kScreenColumns;
    return first <= start + length - 1 && last >= start;
}

/**
 * What page \a page shows besides the common part: the objects and enemies the renderer draws
 * there (with the object before each, which makes a door's pointer), every special object
 * (their X is a kind, not a place), and in the game look the map's cells of the page.
 */
std::vector<int> PageKey(const OpenArea &area, const ViewState &view, const PropertyTables &tables,
                         const GameMap *map, int page)
{
    std::vector<int> key;
    const AreaDocument &doc = area.Document;
    const int objects = doc.ObjectCount();
    for (int i = 1; i <= objects; ++i) {
        const AreaObject &o = doc.Objects[std::size_t(i)];
        // A door pointer is drawn as it is because of the object before it.
        if (o.IsSpecial || ReachesPage(area, view, tables, i) ||
            (i < objects && ReachesPage(area, view, tables, i + 1)))
            PushObject(key, i, o);
    }
    key.push_back(-1);
    for (int i = 1; i <= doc.EnemyCount(); ++i) {
        const AreaEnemy &e = doc.Enemies[std::size_t(i)];
        if (ObjectNearView(view, e.X, e.Y))
            key.insert(key.end(), {i, e.Type, e.X, e.Y});
    }
    key.push_back(-1);
    if (map) {
        const QPoint origin = PageOrigin(doc.IsVertical != 0, page);
        for (int r = 0; r < kScreenRows; ++r)
            for (int c = 0; c < kScreenColumns; ++c) {
                const int x = origin.x() + c, y = origin.y() + r;
                key.push_back(map->AtCell(x, y) | (map->GroundAtCell(x, y) ? 0x100 : 0));
            }
    }
    return key;
}

/** What every page shows alike. */
std::vector<int> CommonKeyOf(const OpenArea &area, const ViewState &view, const SheetSet &sheets,
                             bool gameLook)
{
    const AreaDocument &doc = area.Document;
    const ViewOptions &o = view.Options;
    std::vector<int> key(doc.HeaderBits.begin(), doc.HeaderBits.end());
    key.insert(key.end(),
               {doc.IsVertical, doc.LastEnemyPage, o.GroundView, o.PageView, o.ObjectMarks,
                int(o.PointersFollowDoors), int(o.ShowPointersAsObjects), o.GuideLines,
                int(o.GameLook), int(o.ShowEnemies), int(o.ShowOverlays), WorldOfArea(area),
                int(BackgroundColour(area)), int(sheets.Generation & 0x7fffffff),
                int(sheets.Generation >> 31), area.Index, int(area.Rom.Variant), int(gameLook)});
    // The ground map decides what the ground shows and where objects are cut.
    GroundMap ground;
    ComputeGroundMap(doc, ground);
    key.insert(key.end(), ground.GroundSettingAt.begin(), ground.GroundSettingAt.end());
    key.insert(key.end(), ground.GroundTypeAt.begin(), ground.GroundTypeAt.end());
    return key;
}

/** Copies the screen part of the level view into the page's place in the picture. */
void CopyPage(const QImage &screen, QImage &picture, QPoint at)
{
    const std::size_t bytes = std::size_t(kPageWidth) * sizeof(QRgb);
    for (int y = 0; y < kPageHeight; ++y)
        std::memcpy(picture.scanLine(at.y() + y) + at.x() * qsizetype(sizeof(QRgb)),
                    screen.constScanLine(y), bytes);
}

}  // namespace

int AreaPages(bool vertical)
{
    return vertical ? kVerticalPages : kHorizontalPages;
}

QSize AreaCells(bool vertical)
{
    return vertical ? QSize(kScreenColumns, kScreenRows * kVerticalPages)
                    : QSize(kScreenColumns * kHorizontalPages, kScreenRows);
}

QPoint PageOrigin(bool vertical, int page)
{
    return vertical ? QPoint(0, kScreenRows * page) : QPoint(kScreenColumns * page, 0);
}

bool UpdateAreaPicture(const OpenArea &area, const ViewState &view, AreaPicture &picture,
                       const SheetSet &sheets, const ViewTables &tables, const QRect &cells)
{
    picture.LastRedrawnPages.clear();
    const bool vertical = area.Document.IsVertical != 0;
    ViewState pageView = view;
    pageView.ScrollX = 0;
    pageView.ScrollY = 0;
    pageView.VisibleColumns = kScreenColumns;
    pageView.VisibleRows = kScreenRows;
    picture.PageView.ShowSelection = false;

    // The game map is built once for the document; each page's key reads its cells.
    const GameMap *map = nullptr;
    GameLook *look = ActiveGameLook(area, pageView, sheets);
    if (look && UpdateGameMap(area, picture.PageView, *look))
        map = &picture.PageView.Map;

    std::vector<int> common = CommonKeyOf(area, view, sheets, map != nullptr);
    const int pages = AreaPages(vertical);
    const QSize size = AreaCells(vertical) * 16;
    const bool all = common != picture.CommonKey || picture.Image.size() != size ||
                     picture.Vertical != vertical || int(picture.PageKeys.size()) != pages;
    if (all) {
        if (picture.Image.size() != size)
            picture.Image = QImage(size, QImage::Format_RGB32);
        picture.PageKeys.assign(std::size_t(pages), {});
        picture.CommonKey = std::move(common);
        picture.Vertical = vertical;
    }
    for (int page = 0; page < pages; ++page) {
        const QRect pageCells(PageOrigin(vertical, page), QSize(kScreenColumns, kScreenRows));
        if (!cells.isNull() && !cells.intersects(pageCells))
            continue;  // out of sight: drawn when asked for
        ScrollToPage(pageView, vertical, page);
        std::vector<int> key = PageKey(area, pageView, tables.Properties, map, page);
        if (!all && key == picture.PageKeys[std::size_t(page)])
            continue;
        RedrawLevelView(area, pageView, picture.PageView, sheets, tables);
        CopyPage(picture.PageView.Image, picture.Image, 16 * PageOrigin(vertical, page));
        picture.PageKeys[std::size_t(page)] = std::move(key);
        picture.LastRedrawnPages.append(page);
    }
    return !picture.LastRedrawnPages.isEmpty();
}

}  // namespace reshaper
