/*
 * Renders pictures of areas straight from a ROM image, with its own state, sheets and views apart
 * from the editor's. Load reads an area and remembers which one it holds, so repeated calls for
 * the same area don't read it again. Each load records whether the area is vertical and how many
 * pages it has, which IsVertical and Pages report afterwards.
 */
#include "view/editor/area_thumbnails.h"

#include "core/area/document.h"
#include "core/editing/area_io.h"
#include "core/editing/edit_commands.h"

#include <algorithm>

namespace reshaper {

namespace {

const QColor kUnreadable(96, 96, 96);
constexpr int kScreenWidth = kScreenColumns * kTileSize;
constexpr int kScreenHeight = kScreenRows * kTileSize;

}  // namespace

// The pictures use the game look with enemies shown and without overlays or the selection frame.
AreaThumbnails::AreaThumbnails(const RomTables &rom, const QByteArray &image)
    : m_rom(RomFile::FromBytes(image))
{
    m_state.Rom = rom;
    PrepareSheetsForStartUp(m_sheets);
    ViewOptions &o = m_state.View.Options;
    o.GameLook = true;
    o.ShowOverlays = false;
    o.ShowEnemies = true;
    m_view.ShowSelection = false;
    LoadGameLook(m_sheets, image, rom.Variant);
}

bool AreaThumbnails::Load(int area)
{
    // Only the most recently loaded area is kept.
    if (area == m_loaded)
        return true;
    m_state.Index = area;
    if (!LoadArea(m_state, m_rom))
        return false;
    m_loaded = area;
    // The scroll is reset so that the view's top-left screen is the area's first.
    m_state.View.ScrollX = 0;
    m_state.View.ScrollY = 0;
    // The page count is LevelLength + 1.
    m_shapes[area] = {m_state.Document.IsVertical != 0, LevelLength(m_state.Document) + 1};
    RecolourSheets(m_sheets, m_state, m_state.View);
    ClampViewForRedraw(m_state, m_state.View);
    return true;
}

QImage AreaThumbnails::FirstScreen(int area, QSize size)
{
    if (!Load(area)) {
        QImage grey(size, QImage::Format_RGB32);
        grey.fill(kUnreadable);
        return grey;
    }
    RedrawLevelView(m_state, m_state.View, m_view, m_sheets, m_tables);
    // The view is cropped to one screen and stretched to size, ignoring the aspect ratio.
    return m_view.Image.copy(0, 0, kScreenWidth, kScreenHeight)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage AreaThumbnails::Whole(int area)
{
    if (!Load(area))
        return {};
    UpdateAreaPicture(m_state, m_state.View, m_picture, m_sheets, m_tables);
    const bool vertical = m_state.Document.IsVertical != 0;
    // For example, LevelLength 4 gives 5 pages, clamped to 1..AreaPages, so a horizontal area is 5
    // screens wide.
    const int pages = std::clamp(LevelLength(m_state.Document) + 1, 1, AreaPages(vertical));
    return vertical ? m_picture.Image.copy(0, 0, kScreenWidth, pages * kScreenHeight)
                    : m_picture.Image.copy(0, 0, pages * kScreenWidth, kScreenHeight);
}

bool AreaThumbnails::IsVertical(int area) const
{
    const auto found = m_shapes.find(area);
    // An area not yet drawn reads as horizontal.
    return found != m_shapes.end() && found->second.first;
}

int AreaThumbnails::Pages(int area) const
{
    const auto found = m_shapes.find(area);
    // An area not yet drawn reads as one page.
    return found == m_shapes.end() ? 1 : found->second.second;
}

}  // namespace reshaper
