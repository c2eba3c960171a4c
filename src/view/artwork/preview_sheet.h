#pragma once

// The parser of the preview sheet's text source (see assets/README.txt); used by artwork.cpp.

#include <QImage>
#include <QString>
#include <QStringList>

namespace reshaper {

inline constexpr int kPreviewSheetWidth = 192;
inline constexpr int kPreviewSheetHeight = 160;

/** Paints the preview sheet from its source \a text; problems go to \a errors, named by \a where. */
QImage PaintPreviewSheet(const QString &text, const QString &where, QStringList &errors);

}  // namespace reshaper
