#pragma once

#include "core/editing/view_state.h"

#include <QImage>

namespace reshaper {

/*
 * Drawing on Format_RGB32 pictures by raw scanlines: 16 x 16 tile transfers from a sheet and
 * one-pixel lines and boxes. Everything is clipped to the target picture.
 */

/** Copies tile \a tile (0..255) of \a sheet to pixel (x, y) of \a target. */
void CopyTile(QImage &target, int x, int y, const QImage &sheet, int tile);
/** Combines tile \a tile of \a sheet into \a target at (x, y) with a bitwise AND. */
void AndTile(QImage &target, int x, int y, const QImage &sheet, int tile);
/** Combines tile \a tile of \a sheet into \a target at (x, y) with a bitwise OR. */
void OrTile(QImage &target, int x, int y, const QImage &sheet, int tile);

/** A one-pixel line including both end points. */
void DrawLine(QImage &target, int x0, int y0, int x1, int y1, QRgb colour);
/** The one-pixel outline of the rectangle with corners (x0, y0) and (x1, y1), both included. */
void DrawFrame(QImage &target, int x0, int y0, int x1, int y1, QRgb colour);
/**
 * A selection frame that shows on any tile: the one-pixel outline of DrawFrame, dashed in
 * \a colour and \a shade (kSelectionDash pixels each), starting with \a colour at the top-left
 * corner and running clockwise. The corners may come in any order.
 */
inline constexpr int kSelectionDash = 4;
void DrawSelectionFrame(QImage &target, int x0, int y0, int x1, int y1, QRgb colour, QRgb shade);
/** Fills the rectangle with corners (x0, y0) and (x1, y1), both included. */
void FillBox(QImage &target, int x0, int y0, int x1, int y1, QRgb colour);

}  // namespace reshaper
