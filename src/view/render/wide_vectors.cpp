/*
 * Copies a row of square cells, each kTileSize rows of kTileSize pixels stored one after another,
 * into an image whose rows are stride pixels apart. CopyCellRows picks an implementation on its
 * first call: a plain memcpy loop, or, on x86-64 processors with AVX2, a loop that moves each cell
 * row as two 32-byte vectors. Every later call goes straight to the chosen function.
 */
#include "view/render/wide_vectors.h"

#include "core/editing/view_state.h"

#include <cstring>

namespace reshaper {

namespace {

using CellRowsCopy = void (*)(QRgb *, qsizetype, const QRgb *const *, int);

void CopyCellRowsNarrow(QRgb *to, qsizetype stride, const QRgb *const *from, int cells)
{
    // Each image row takes one kTileSize-pixel row from every cell in turn, so cell k lands
    // kTileSize * k pixels from the row start.
    for (int row = 0; row < kTileSize; ++row, to += stride)
        for (int k = 0; k < cells; ++k)
            std::memcpy(to + kTileSize * k, from[k] + kTileSize * row, kTileSize * sizeof(QRgb));
}

#if RESHAPER_HAS_WIDE_VECTORS
/** Eight pixels in one register; memcpy moves them from and to any address. */
typedef QRgb EightPixels __attribute__((vector_size(32)));
// Each cell row is exactly two vectors, so the left and right halves cover it with no leftover
// pixels to copy one by one.
static_assert(kTileSize * sizeof(QRgb) == 2 * sizeof(EightPixels));

__attribute__((target("avx2"))) void CopyCellRowsWide(QRgb *to, qsizetype stride,
                                                      const QRgb *const *from, int cells)
{
    for (int row = 0; row < kTileSize; ++row, to += stride) {
        for (int k = 0; k < cells; ++k) {
            const QRgb *source = from[k] + kTileSize * row;
            QRgb *target = to + kTileSize * k;
            EightPixels left, right;
            // Going through memcpy lets source and target have any alignment, while the compiler
            // still turns each copy into one 32-byte load or store.
            std::memcpy(&left, source, sizeof left);
            std::memcpy(&right, source + kTileSize / 2, sizeof right);
            std::memcpy(target, &left, sizeof left);
            std::memcpy(target + kTileSize / 2, &right, sizeof right);
        }
    }
}
#endif

CellRowsCopy ChooseCellRowsCopy()
{
#if RESHAPER_HAS_WIDE_VECTORS
    // Fills the processor feature data that __builtin_cpu_supports reads.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return CopyCellRowsWide;
#endif
    return CopyCellRowsNarrow;
}

}  // namespace

void CopyCellRows(QRgb *to, qsizetype stride, const QRgb *const *from, int cells)
{
    // The function-local static is initialised once, on the first call, even when several threads
    // call at once, so the feature check never runs again.
    static const CellRowsCopy copy = ChooseCellRowsCopy();
    copy(to, stride, from, cells);
}

}  // namespace reshaper
