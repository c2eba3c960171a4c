#pragma once

// How the built-in pictures are made from their text sources (see assets/README.txt). A tool
// runs this at build time and packs the pictures (PackArtwork); the program unpacks them.

#include "view/artwork/artwork.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include <array>
#include <functional>

namespace reshaper {

/** Every built-in picture, and the problems found in their sources. */
struct ArtworkPictures {
    std::array<QImage, 4> SourceSheets;
    QImage ObjectSheet;
    std::array<QImage, 4> EnemySheets;
    QImage EnemyMask;
    QImage NesPalette;
    QImage PreviewSheet;
    QStringList Errors;
};

/** Reads the source named \a name ("enemy_sheet.txt"); a failure goes to \a errors. */
using ArtworkReader = std::function<QString(const QString &name, QStringList &errors)>;

/** Paints every picture from the sources that \a read gives. */
ArtworkPictures PaintArtwork(const ArtworkReader &read);

/** Problems in one source text of the given kind; "base" lines are read through \a read. */
QStringList CheckArtworkSourceText(const QString &text, ArtworkSourceKind kind,
                                   const ArtworkReader &read);

/** The pictures as compact bytes, and back; false for bytes that are not such a pack. */
QByteArray PackArtwork(const ArtworkPictures &pictures);
bool UnpackArtwork(const QByteArray &packed, ArtworkPictures &pictures);

}  // namespace reshaper
