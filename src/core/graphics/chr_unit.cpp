/*
 * Converts between a cartridge image's CHR units and pixel values 0..3. ChrUnitOffset finds a unit
 * after a fixed start offset, and CheckUnit rejects a unit number outside 0..127 or a unit that
 * runs past the image's end. ReadChrUnit decodes each tile's two bit planes; EncodeChrUnit packs
 * pixels back so WriteChrUnit can store them byte by byte. Both reads and writes call CheckUnit
 * first, so a failure leaves the pixels or the file as they were.
 */
#include "core/graphics/chr_unit.h"

#include "core/common/hex.h"
#include "core/rom/rom_file.h"

namespace reshaper {

namespace {

/** CHR unit 0 follows the 16-byte header and the program banks of a cartridge image. */
constexpr qint64 kChrRegionFile = 0x20010;
// 64 tiles of 16 bytes: 1024 bytes per unit.
constexpr qint64 kChrUnitSize = qint64(kChrUnitTiles) * kChrTileBytes;

Outcome CheckUnit(qint64 imageSize, int unit)
{
    if (unit < 0 || unit >= kChrUnitCount)
        return Outcome::Failure(QStringLiteral("CHR unit %1 does not exist; units are numbered 0 "
                                               "to %2 (0x00 to 0x%3).")
                                    .arg(unit)
                                    .arg(kChrUnitCount - 1)
                                    .arg(HexByte(kChrUnitCount - 1)));
    // Unit 1 starts at 0x20410, so the image must hold at least 0x20810 bytes.
    if (ChrUnitOffset(unit) + kChrUnitSize > imageSize)
        return Outcome::Failure(
            QStringLiteral("The image ends at %1 bytes, before the end of CHR unit %2.")
                .arg(imageSize)
                .arg(unit));
    return Outcome::Success();
}

}  // namespace

qint64 ChrUnitOffset(int unit)
{
    // Units lie back to back: unit 2 starts at 0x20010 + 2 * 0x400 = 0x20810.
    return kChrRegionFile + qint64(unit) * kChrUnitSize;
}

Outcome ReadChrUnit(const QByteArray &image, int unit, ChrUnitPixels &pixels)
{
    if (Outcome ok = CheckUnit(image.size(), unit); !ok)
        return ok;
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(image.constData()) +
                        ChrUnitOffset(unit);
    for (int tile = 0; tile < kChrUnitTiles; ++tile) {
        const std::uint8_t *t = bytes + kChrTileBytes * tile;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Bit 7 of each row byte is the leftmost pixel (x = 0).
                const int bit = 7 - x;
                // Plane 0 gives the low bit and plane 1 the high bit: with both row bytes 0x80,
                // pixel x = 0 gets 3 and the rest of the row gets 0.
                pixels[std::size_t(64 * tile + 8 * y + x)] =
                    std::uint8_t(((t[y] >> bit) & 1) | (((t[y + 8] >> bit) & 1) << 1));
            }
    }
    return Outcome::Success();
}

QByteArray EncodeChrUnit(const ChrUnitPixels &pixels)
{
    QByteArray bytes(kChrUnitSize, '\0');
    for (int tile = 0; tile < kChrUnitTiles; ++tile)
        for (int y = 0; y < 8; ++y) {
            int plane0 = 0;
            int plane1 = 0;
            for (int x = 0; x < 8; ++x) {
                const int value = pixels[std::size_t(64 * tile + 8 * y + x)];
                // Only the low two bits of a value are used, so 5 is stored as 1.
                plane0 |= (value & 1) << (7 - x);
                plane1 |= ((value >> 1) & 1) << (7 - x);
            }
            // Plane 0 takes bytes 0..7 of the tile and plane 1 bytes 8..15, matching how
            // ReadChrUnit reads them.
            bytes[kChrTileBytes * tile + y] = char(plane0);
            bytes[kChrTileBytes * tile + y + 8] = char(plane1);
        }
    return bytes;
}

Outcome WriteChrUnit(RomFile &rom, int unit, const ChrUnitPixels &pixels)
{
    if (Outcome ok = CheckUnit(rom.Size(), unit); !ok)
        return ok;
    const QByteArray bytes = EncodeChrUnit(pixels);
    const qint64 offset = ChrUnitOffset(unit);
    // RomFile::Write keeps equal bytes as they are, so only changed tiles count as changes.
    for (qint64 i = 0; i < bytes.size(); ++i)
        rom.Write(offset + i, std::uint8_t(bytes[i]));
    return Outcome::Success();
}

}  // namespace reshaper
