/*
 * Each built-in picture is a solid RGB32 fill at its header's size. Source sheet n is grey 0x10 *
 * (n + 1) per channel, so n = 1 gives 0x202020, and colour set 3 gives red 200 with green 150.
 */
#include "view/artwork.h"

// Placeholder pictures until the drawn artwork lands.
namespace reshaper {

static QImage Filled(int w, int h, QRgb c)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

QImage BuiltInSourceSheet(int n) { return Filled(256, 256, qRgb(0x10 * (n + 1), 0x10 * (n + 1), 0x10 * (n + 1))); }
QImage BuiltInObjectSheet() { return Filled(256, 256, qRgb(255, 255, 0)); }
QImage BuiltInEnemySheet(int colourSet) { return Filled(256, 256, qRgb(200, 50 * colourSet, 0)); }
QImage BuiltInEnemyMask() { return Filled(256, 256, qRgb(255, 255, 255)); }
QImage BuiltInNesPalette() { return Filled(32, 8, qRgb(0xFF, 0x73, 0x63)); }

}  // namespace reshaper
