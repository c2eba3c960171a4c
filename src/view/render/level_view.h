#pragma once

#include "core/area/ground.h"
#include "core/area/ground_tables.h"
#include "core/area/open_area.h"
#include "core/area/property_tables.h"
#include "core/editing/view_state.h"
#include "core/gamemap/game_map.h"
#include "view/render/colouring.h"
#include "view/render/tile_tables.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

namespace reshaper {

class GameLook;

/** The level view is 272 x 272 pixels: one screen of 16 x 15 tiles plus a band right and below. */
inline constexpr int kLevelViewSize = 272;

/** The built-in tables the renderer reads; built once at start-up, read-only afterwards. */
struct ViewTables {
    PropertyTables Properties;
    TileTables Tiles;
    GroundTables Ground;
};

/** Builds the property, tile and ground tables, in this order. */
ViewTables BuildViewTables();

/** What a base picture (the view without its selection frames) was drawn from. */
struct LevelViewKey {
    AreaDocument Document;
    int ScrollX = 0;
    int ScrollY = 0;
    ViewOptions Options;
    int World = -1;
    QRgb Background = 0;
    quint64 SheetsGeneration = 0;
    int AreaIndex = 0;
    RomVariant Variant = RomVariant::NesCartridge;
    bool operator==(const LevelViewKey &) const = default;
};

/** The level view's picture and what the renderer keeps between redraws. */
struct LevelView {
    /** Persists between redraws; Format_RGB32. */
    QImage Image = QImage(kLevelViewSize, kLevelViewSize, QImage::Format_RGB32);
    /** Ground setting and type by position, from the last redraw in the editor artwork. */
    GroundMap Ground;
    /** The main window's caption as the last redraw set it. */
    QString Caption;
    /** Whether the selection frames are drawn; off only for pictures such as level maps. */
    bool ShowSelection = true;
    /**
     * The picture without its selection frames where the frames cover it (FrameAreas; the rest
     * is stale), and what the picture's base was drawn from (UpdateLevelView).
     */
    QImage Base;
    std::shared_ptr<const LevelViewKey> BaseKey;
    /** Where the picture differs from the base: the rectangles the last frames touched. */
    QList<QRect> FrameAreas;
    /** The selection those frames show; -1: the picture is not the base with frames. */
    int FramedObject = -1;
    int FramedEnemy = -1;
    /** The other selected objects and enemies those frames show. */
    std::vector<int> FramedObjects;
    std::vector<int> FramedEnemies;
    /**
     * The game look's map of the area and what it was built from (UpdateGameMap): it is built
     * again only when the document or the world changed.
     */
    GameMap Map;
    std::shared_ptr<const AreaDocument> MapDocument;
    int MapWorld = -1;
    int MapArea = -1;
    const void *MapSource = nullptr;
    bool MapBuilt = false;
    /** Whether the last picture was drawn in the game look, and the base's game look. */
    bool DrawnInGameLook = false;
    GameLook *BaseLook = nullptr;
};

/** The caption every redraw gives the main window. */
QString LevelViewCaption();

/**
 * Redraws the whole level view from \a area in \a view: background, ground (behind or above
 * objects, as
 * GroundView says), objects, guide lines, page separators, object marks, the object selection
 * frame, then the enemies with their marks and selection frame. Besides the picture it
 * recomputes the ground map and sets the caption; the state is only read. The view state must
 * have been brought into range first (ClampViewForRedraw), and \a sheets must be coloured
 * (RecolourSheets).
 */
void RedrawLevelView(const OpenArea &area, const ViewState &viewState, LevelView &view,
                     const SheetSet &sheets, const ViewTables &tables);

/**
 * The same picture as RedrawLevelView, drawn cheaply: the part that does not depend on the
 * selection is kept from the last call and drawn again only when what it shows changed (the
 * area, the scroll position, the options, the world, the colours); the selection frames go over
 * a copy of it. Returns true when that part was drawn again.
 */
bool UpdateLevelView(const OpenArea &area, const ViewState &viewState, LevelView &view,
                     const SheetSet &sheets, const ViewTables &tables);

/**
 * Draws the enemies, their marks and the enemy selection frame over the view as it stands, in
 * the look the last redraw used.
 */
void DrawEnemies(const OpenArea &area, const ViewState &viewState, LevelView &view,
                 const SheetSet &sheets, const ViewTables &tables);

}  // namespace reshaper
