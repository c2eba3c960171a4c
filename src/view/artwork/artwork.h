#pragma once

#include <QImage>
#include <QStringList>

namespace reshaper {

/*
 * The built-in pictures, made from the text sources in src/view/artwork/assets (embedded as Qt
 * resources). Every picture is QImage::Format_RGB32. Sheets are 256 x 256 pixels of 16 x 16
 * tiles, tile t at (16 * (t % 16), 16 * (t / 16)).
 */

/** Grey-coded source sheet o(n) for n = 0, 1, 3 or 6; only rows 0..79 (tiles 0..79) carry art. */
QImage BuiltInSourceSheet(int n);
/** Working object sheet o(10) as built in: pointer tile 224, filler 238, markers 240..255. */
QImage BuiltInObjectSheet();
/** Enemy sheet o(100 + colourSet), colourSet 0..3, not yet masked. */
QImage BuiltInEnemySheet(int colourSet);
/** Enemy mask o(150): white where the enemy sheets are transparent, black where opaque. */
QImage BuiltInEnemyMask();
/** Nespal: 32 x 8, colour n at pixel (n % 16, n / 16); the rest FF7363. */
QImage BuiltInNesPalette();

/**
 * The character preview sheet: 192 x 160, one row of 40 pixels per dialog slot (Mario, Luigi,
 * Toad, Princess), the nine frames of the pick-up motion in the 16-pixel columns 3 to 11; pixel
 * (1, 1) has the background colour.
 */
QImage BuiltInPreviewSheet();

/** Problems found in the built-in artwork sources; empty when every source is well-formed. */
QStringList ArtworkSourceErrors();

/** The kinds of artwork source text (see src/view/artwork/assets/README.txt). */
enum class ArtworkSourceKind { GreySheet, EnemySheet, ObjectSheet, PreviewSheet };
/** Problems in one artwork source text of the given kind; empty when it is well-formed. */
QStringList CheckArtworkSource(const QString &text, ArtworkSourceKind kind);

}  // namespace reshaper
