#pragma once

#include "core/editing/view_state.h"

#include <QImage>
#include <QRect>

namespace reshaper {

/*
 * Drawing on Format_RGB32 pictures by raw scanlines: 16 x 16 tile transfers from a sheet and
 * one-pixel lines and boxes. Everything is clipped to the canvas's clip rectangle, which lies
 * inside the picture.
 */

/** A picture's pixels taken once (one detach), with the rectangle drawing may touch. */
class Canvas {
public:
    explicit Canvas(QImage &image)
        : m_bits(reinterpret_cast<QRgb *>(image.bits())),
          m_stride(image.bytesPerLine() / qsizetype(sizeof(QRgb))),
          m_clip(0, 0, image.width(), image.height()),
          m_size(m_clip)
    {
    }
    /** Drawing is limited to \a clip (within the picture) until the next SetClip. */
    void SetClip(const QRect &clip) { m_clip = clip.intersected(m_size); }
    void ResetClip() { m_clip = m_size; }
    const QRect &Clip() const { return m_clip; }
    QRgb *Row(int y) const { return m_bits + y * m_stride; }
    /** Pixels from one row to the next. */
    qsizetype Stride() const { return m_stride; }

private:
    QRgb *m_bits;
    qsizetype m_stride;
    QRect m_clip;
    QRect m_size;
};

/** Copies tile \a tile (0..255) of \a sheet to pixel (x, y) of \a target. */
void CopyTile(Canvas &target, int x, int y, const QImage &sheet, int tile);
/** Combines tile \a tile of \a sheet into \a target at (x, y) with a bitwise AND. */
void AndTile(Canvas &target, int x, int y, const QImage &sheet, int tile);
/** Combines tile \a tile of \a sheet into \a target at (x, y) with a bitwise OR. */
void OrTile(Canvas &target, int x, int y, const QImage &sheet, int tile);

/** A one-pixel line including both end points. */
void DrawLine(Canvas &target, int x0, int y0, int x1, int y1, QRgb colour);
/**
 * A selection frame that shows on any tile: the one-pixel outline of the rectangle with corners (x0, y0) and (x1, y1), both included, dashed in
 * \a colour and \a shade (kSelectionDash pixels each), starting with \a colour at the top-left
 * corner and running clockwise. The corners may come in any order.
 */
inline constexpr int kSelectionDash = 4;
void DrawSelectionFrame(Canvas &target, int x0, int y0, int x1, int y1, QRgb colour, QRgb shade);
/** Fills the rectangle with corners (x0, y0) and (x1, y1), both included. */
void FillBox(Canvas &target, int x0, int y0, int x1, int y1, QRgb colour);
/**
 * One-pixel lines on every second column (Qt::Vertical) or row (Qt::Horizontal) of the rectangle
 * from (x0, y0) to (x1, y1), both included, the first on x0 (y0).
 */
void FillStripes(Canvas &target, int x0, int y0, int x1, int y1, Qt::Orientation lines,
                 QRgb colour);

}  // namespace reshaper
