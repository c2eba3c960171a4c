/*
 * Builds and colours the sheets the level view draws from. MakeBuiltInSheetSet loads the built-in
 * pictures as RGB32, PrepareSheetsForStartUp masks the enemy sheets and fills the pixel cache, and
 * RecolourSheets then paints tiles 0..79 of the object sheet from that cache in the current level
 * palette. AppliedWorld, AppliedColourSet and AppliedPalettes remember the last painting, so a
 * later call writes only the pixels whose colour differs. Generation grows on each change to a
 * picture, so drawings made from the set can tell they are out of date.
 */
#include "view/render/colouring.h"

#include "core/area/area_tables.h"
#include "view/artwork/artwork.h"

#include <algorithm>

namespace reshaper {

namespace {

/** Source sheet numbers o(n) in the order SheetSet keeps them. */
constexpr std::array<int, 4> kSourceSheetNumbers = {0, 1, 3, 6};

/** Source sheet o(n) that colours each world slot 0..7. */
constexpr std::array<int, kWorldSlots> kSourceSheetByWorld = {0, 1, 0, 3, 0, 1, 6, 0};

// Keeps red, green and blue and drops alpha; kOpaque then sets alpha to 255.
constexpr QRgb kRgbMask = 0x00FFFFFF;
constexpr QRgb kOpaque = 0xFF000000;

QRgb *Row(QImage &image, int y)
{
    return reinterpret_cast<QRgb *>(image.scanLine(y));
}

/** Every sheet pixel ANDed with the inverted mask pixel: blackened where the mask is white. */
void AndInvertedInto(std::array<QImage, 4> &sheets, const QImage &mask)
{
    // XOR with kRgbMask inverts the mask's colour bits: a white mask pixel becomes 0 and blackens
    // the sheet pixel, a black one becomes 0xFFFFFF and keeps it; alpha always ends opaque.
    for (QImage &sheet : sheets) {
        uchar *bits = sheet.bits();
        const qsizetype stride = sheet.bytesPerLine();
        for (int y = 0; y < sheet.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(bits + y * stride);
            const auto *inverse = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
            for (int x = 0; x < sheet.width(); ++x)
                row[x] = (row[x] & ((inverse[x] ^ kRgbMask) | kOpaque)) | kOpaque;
        }
    }
}

QImage AsRgb32(QImage image)
{
    // Every picture is converted, so the per-pixel loops can read and write scan lines as QRgb.
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

SheetSet MakeBuiltInSheetSet()
{
    SheetSet sheets;
    for (std::size_t i = 0; i < kSourceSheetNumbers.size(); ++i)
        sheets.SourceSheets[i] = AsRgb32(BuiltInSourceSheet(kSourceSheetNumbers[i]));
    sheets.ObjectSheet = AsRgb32(BuiltInObjectSheet());
    for (int set = 0; set < 4; ++set)
        sheets.EnemySheets[set] = AsRgb32(BuiltInEnemySheet(set));
    sheets.EnemyMask = AsRgb32(BuiltInEnemyMask());
    return sheets;
}

// The world slot is taken modulo 8, and its sheet number is turned into an index: world 3 gives
// sheet number 3, which is at index 2 of kSourceSheetNumbers. A number not in the list would fall
// back to index 0.
int SourceSheetOfWorld(int worldSlot)
{
    const int number = kSourceSheetByWorld[std::size_t(worldSlot & 7)];
    for (std::size_t i = 0; i < kSourceSheetNumbers.size(); ++i)
        if (kSourceSheetNumbers[i] == number)
            return int(i);
    return 0;
}

int PaletteSlotOf(QRgb pixel)
{
    // A grey pixel r = g = b = 0x20 gives 0x202020, which div 0x101010 is slot 2.
    const int value = 65536 * qBlue(pixel) + 256 * qGreen(pixel) + qRed(pixel);
    return value / 0x101010;
}

void MaskEnemySheets(SheetSet &sheets)
{
    // The same as inverting the mask, ANDing it into every sheet and inverting it back, in one
    // pass that leaves the mask untouched.
    ++sheets.Generation;
    AndInvertedInto(sheets.EnemySheets, sheets.EnemyMask);
}

void PrepareSheetsForStartUp(SheetSet &sheets)
{
    MaskEnemySheets(sheets);
    InvalidateColouring(sheets);
    // The cache is read from the source sheets only once; a reload reuses it.
    if (!sheets.PixelCacheReady)
        PreparePixelCache(sheets);
}

void PreparePixelCache(SheetSet &sheets)
{
    // One block of kColouredRows x kSheetSize pixels per source sheet, laid out as CachedPixel
    // indexes it.
    sheets.PixelCache.assign(sheets.SourceSheets.size() * kColouredRows * kSheetSize, 0);
    for (std::size_t s = 0; s < sheets.SourceSheets.size(); ++s) {
        const QImage &sheet = sheets.SourceSheets[s];
        for (int y = 0; y < kColouredRows; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(sheet.constScanLine(y));
            std::copy(row, row + kSheetSize,
                      sheets.PixelCache.begin() +
                          std::ptrdiff_t((s * kColouredRows + std::size_t(y)) * kSheetSize));
        }
    }
    sheets.PixelCacheReady = true;
}

void InvalidateColouring(SheetSet &sheets)
{
    sheets.AppliedWorld = -1;
    sheets.AppliedColourSet = -1;
}

int RecolourSheets(SheetSet &sheets, const OpenArea &area, const ViewState &view)
{
    if (!sheets.PixelCacheReady)
        PreparePixelCache(sheets);
    const int colourSet = LevelColourSet(area.Document);
    const int world = WorldOfArea(area);
    const int source = SourceSheetOfWorld(world);
    const auto &palette = area.Rom.LevelPalettes[std::size_t(world)][std::size_t(colourSet)];

    // Per palette slot: the colour to paint, and whether pixels of that slot must be written.
    std::array<QRgb, 16> colour{};
    std::array<bool, 16> write{};
    // After a world change or an invalidation AppliedWorld differs, every slot is written, and the
    // -1 index into AppliedPalettes is never used.
    const bool everyPixel = world != sheets.AppliedWorld;
    for (std::size_t s = 0; s < 16; ++s) {
        const int n = palette[s];
        // n & 63 keeps the index inside the 64-entry screen colour table.
        colour[s] = area.Rom.NesColourTable[std::size_t(n & 63)] | kOpaque;
        if (everyPixel)
            write[s] = true;
        else
            write[s] = n != sheets.AppliedPalettes[std::size_t(sheets.AppliedWorld)]
                                                  [std::size_t(sheets.AppliedColourSet)][s];
    }

    // An area of the same world and colours (most area changes) leaves every pixel as it is.
    if (std::none_of(write.begin(), write.end(), [](bool w) { return w; })) {
        // The palettes are recorded even when nothing is painted, so the next call compares
        // against the current ones.
        sheets.AppliedPalettes = area.Rom.LevelPalettes;
        sheets.AppliedColourSet = colourSet;
        return 0;
    }

    int written = 0;
    for (int y = 0; y < kColouredRows; ++y) {
        QRgb *row = Row(sheets.ObjectSheet, y);
        for (int x = 0; x < kSheetSize; ++x) {
            // Pixels are read from the cache rather than the object sheet, because the object
            // sheet holds the painted colours; & 15 keeps the slot inside the arrays.
            const int s = PaletteSlotOf(sheets.CachedPixel(source, x, y)) & 15;
            if (write[std::size_t(s)]) {
                row[x] = colour[std::size_t(s)];
                ++written;
            }
        }
    }

    sheets.AppliedPalettes = area.Rom.LevelPalettes;
    sheets.AppliedWorld = world;
    sheets.AppliedColourSet = colourSet;
    // Generation is left as it is when every pixel already held its colour.
    if (written > 0)
        ++sheets.Generation;
    return written;
}

QString LoadGameLook(SheetSet &sheets, const QByteArray &image, RomVariant variant)
{
    sheets.Game = GameLook::Load(image, variant);
    // Raised even when the look can't be used, since the set now draws differently.
    ++sheets.Generation;
    return sheets.Game->Reason();
}

QRgb BackgroundColour(const OpenArea &area)
{
    const int n = area.Rom.LevelPalettes[std::size_t(WorldOfArea(area))]
                                        [std::size_t(LevelColourSet(area.Document))][0];
    return area.Rom.NesColourTable[std::size_t(n & 63)] | kOpaque;
}

NesColourArray ReadNesColourTable(const QImage &nesPalette)
{
    NesColourArray table{};
    for (int n = 0; n < 64; ++n)
        table[std::size_t(n)] = nesPalette.pixel(n % 16, n / 16) | kOpaque;
    return table;
}

}  // namespace reshaper
