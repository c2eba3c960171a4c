#pragma once

#include <QRgb>
#include <QtGlobal>

/*
 * Pixel loops that copy or blend whole rows gain most from wide vector registers. A function
 * marked RESHAPER_WIDE_VECTORS is compiled twice on x86-64 with GCC or Clang, for AVX2 and for
 * the base instruction set, and the loader picks the copy the processor can run. Elsewhere the
 * mark does nothing.
 */
#if defined(__x86_64__) && defined(__linux__) && (defined(__GNUC__) || defined(__clang__))
#define RESHAPER_HAS_WIDE_VECTORS 1
#define RESHAPER_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define RESHAPER_HAS_WIDE_VECTORS 0
#define RESHAPER_WIDE_VECTORS
#endif

namespace reshaper {

/**
 * A row of 16 x 16 cells: for each k < \a cells, the 256 pixels (16 rows of 16) from from[k]
 * go to to + 16 * k, rows \a stride pixels apart. Compilers copy 64 bytes in 16-byte steps even
 * for AVX2, so the copy is written out in 32-byte steps for processors that have them.
 */
void CopyCellRows(QRgb *to, qsizetype stride, const QRgb *const *from, int cells);

}  // namespace reshaper
