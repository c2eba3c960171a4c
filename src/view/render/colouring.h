#pragma once

#include "core/area/open_area.h"
#include "core/editing/view_state.h"
#include "view/gamelook/game_look.h"

#include <QImage>

#include <array>
#include <memory>
#include <vector>

namespace reshaper {

/** Rows of the source sheets that carry art (tiles 0..79) and are recoloured into o(10). */
inline constexpr int kColouredRows = 80;
inline constexpr int kSheetSize = 256;

/**
 * The pictures the level view is drawn from, and the state of their colouring. One per editor;
 * the renderer only reads it.
 */
struct SheetSet {
    /** Grey-coded source sheets o(0), o(1), o(3), o(6), in this order. */
    std::array<QImage, 4> SourceSheets;
    /** Working object sheet o(10): tiles 0..79 are painted by RecolourSheets. */
    QImage ObjectSheet;
    /** Enemy sheets o(100)..o(103), one per enemy colour set; masked once at start-up. */
    std::array<QImage, 4> EnemySheets;
    /** Enemy mask o(150): white where the enemy sheets are transparent. */
    QImage EnemyMask;

    /** Rows 0..79 of the four source sheets, [sheet][y][x]; filled once by PreparePixelCache. */
    std::vector<QRgb> PixelCache;
    bool PixelCacheReady = false;
    /** World slot and level colour set last painted into o(10); -1: nothing painted yet. */
    int AppliedWorld = -1;
    int AppliedColourSet = -1;
    /** The level palettes as they stood at the last painting. */
    LevelPaletteArray AppliedPalettes{};
    /**
     * What the game look draws from (LoadGameLook); null until an image is loaded, and for
     * pictures that are always drawn with the editor's artwork.
     */
    std::shared_ptr<GameLook> Game;
    /** Grows whenever a picture of the set changes, so that pictures drawn from it know. */
    quint64 Generation = 0;

    QRgb CachedPixel(int sheet, int x, int y) const
    {
        return PixelCache[(std::size_t(sheet) * kColouredRows + std::size_t(y)) * kSheetSize +
                          std::size_t(x)];
    }
};

/** A sheet set made of the built-in pictures, not yet masked, cached or coloured. */
SheetSet MakeBuiltInSheetSet();

/** Index into SheetSet::SourceSheets of the source sheet that colours world slot \a worldSlot. */
int SourceSheetOfWorld(int worldSlot);

/** Palette slot 0..15 a source-sheet pixel stands for: (65536 b + 256 g + r) div 0x101010. */
int PaletteSlotOf(QRgb pixel);

/**
 * Blackens every enemy-sheet pixel under a white mask pixel (invert the mask, AND it into each
 * enemy sheet, invert it back). Doing it twice gives the same sheets as doing it once.
 */
void MaskEnemySheets(SheetSet &sheets);

/** Reads rows 0..79 of the four source sheets into the pixel cache. */
void PreparePixelCache(SheetSet &sheets);

/** Forgets what o(10) shows, so that the next RecolourSheets paints every pixel. */
void InvalidateColouring(SheetSet &sheets);

/**
 * The start-up steps of the sheets: masks the enemy sheets, invalidates the colouring and, the
 * first time only, prepares the pixel cache. Repeating it (a reload) changes nothing else.
 */
void PrepareSheetsForStartUp(SheetSet &sheets);

/**
 * Paints tiles 0..79 of o(10) for the world slot and level colour set of \a area in \a view,
 * writing only the pixels whose colour changes (all of them after a world change or an
 * invalidation). Prepares the pixel cache first if that has not been done. Returns the number
 * of pixels written.
 */
int RecolourSheets(SheetSet &sheets, const OpenArea &area, const ViewState &view);

/**
 * Reads the game look's tables from \a image (the whole file) of kind \a variant into \a sheets.
 * Returns the reason the image is drawn with the editor's artwork, empty when it isn't.
 */
QString LoadGameLook(SheetSet &sheets, const QByteArray &image, RomVariant variant);

/** Screen colour of slot 0 of the current level palette: what the level view is cleared to. */
QRgb BackgroundColour(const OpenArea &area);

/** The 64 screen colours of the Nespal picture: colour n at pixel (n mod 16, n div 16). */
NesColourArray ReadNesColourTable(const QImage &nesPalette);

}  // namespace reshaper
