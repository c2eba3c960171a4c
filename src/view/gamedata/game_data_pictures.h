#pragma once

#include "core/gamedata/palette_table.h"
#include "core/gamedata/world_division.h"
#include "core/rom/rom_tables.h"

#include <QColor>
#include <QImage>

namespace reshaper {

/** Size of the preview surface of the character dialog. */
inline constexpr int kPreviewSurfaceSize = 40;

/**
 * The colour picker, 256 x 64: NES colour n as a 16 x 16 cell in column n % 16, row n / 16,
 * with the picked colour framed by a yellow and an orange rectangle.
 */
QImage PaintColourPicker(const NesColourArray &nesColours, int picked);

/** One set of a world as its grid of 16 x 16 cells, four colours a row (64 x 64 or 64 x 48). */
QImage PaintPaletteGrid(const PaletteBytes &bytes, const NesColourArray &nesColours,
                        PaletteKind kind, int world, int set);

/**
 * The preview surface (40 x 40) showing \a frame (1..9) of dialog slot \a slot (0..3): the
 * sheet's background colour, with the frame's 16 x 40 cell at (12, 0).
 */
QImage PaintPreviewFrame(const QImage &sheet, int slot, int frame);

/** The screen colour of a square of the world division. */
QColor DivisionSquareColour(SquareColour colour);

}  // namespace reshaper
