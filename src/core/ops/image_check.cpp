/*
 * Decides whether a byte image is the game's image of the kind its file name gives, before any
 * table is read from it. RecogniseImage refuses content whose magic names another kind than the
 * name does. It then checks a cartridge image's iNES header, or the minimum size of the other
 * kinds, and fills the area tables from the bytes. Last, it checks every area pointer against the
 * data region, with the bounds moved by a shift for copier images; disk images need only hold
 * every address.
 */
#include "core/ops/image_check.h"

#include "core/area/area_tables.h"
#include "core/common/hex.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

#include <QLocale>

#include <algorithm>

namespace reshaper {

namespace {

constexpr int kPrgBanks = 8;
constexpr int kChrBanks = 16;
constexpr int kMapper = 4;

// Formats with English digit grouping whatever the system locale, so 262160 reads "262,160" in
// every message.
QString Count(qint64 value)
{
    return QLocale(QLocale::English).toString(value);
}

bool HasInesMagic(const QByteArray &bytes)
{
    return bytes.startsWith("NES\x1A");
}

bool HasDiskMagic(const QByteArray &bytes)
{
    return bytes.startsWith("FDS\x1A") || bytes.startsWith("\x01*NINTENDO-HVC*");
}

QString KindText(RomVariant variant)
{
    switch (variant) {
    case RomVariant::SnesCopier: return QStringLiteral("a copier image (.smc, .sfc, .fig)");
    case RomVariant::DiskImage: return QStringLiteral("a disk image (.fds)");
    case RomVariant::NesCartridge: break;
    }
    return QStringLiteral("a cartridge image");
}

/** What the content says the file is, when it says anything. */
bool ContentKind(const QByteArray &bytes, RomVariant &kind)
{
    // iNES magic is tested before disk magic; a file with neither leaves kind untouched and
    // returns false, so the kind the name gives stands.
    if (HasInesMagic(bytes)) {
        kind = RomVariant::NesCartridge;
        return true;
    }
    if (HasDiskMagic(bytes)) {
        kind = RomVariant::DiskImage;
        return true;
    }
    return false;
}

QString CutShort(qint64 size)
{
    return Count(size) + QStringLiteral(" bytes: the image is cut short");
}

Outcome CheckInesHeader(const QByteArray &bytes)
{
    if (!HasInesMagic(bytes))
        return Outcome::Failure(QStringLiteral("not an iNES image"));
    // The lambda is defined before the 16-byte size check but only called after it, so no header
    // byte is read from a shorter buffer.
    const auto byte = [&bytes](int i) { return int(std::uint8_t(bytes[i])); };
    if (bytes.size() < 16)
        return Outcome::Failure(CutShort(bytes.size()));
    const int prg = byte(4);
    const int chr = byte(5);
    // The high nibble of byte 6 gives the low four bits and the high nibble of byte 7 the high
    // four: byte 6 = 0x40 and byte 7 = 0x00 give mapper 4.
    const int mapper = (byte(6) >> 4) | (byte(7) & 0xF0);
    if (prg != kPrgBanks || chr != kChrBanks || mapper != kMapper)
        return Outcome::Failure(
            QStringLiteral("an iNES image of another game: %1 PRG banks, %2 CHR banks, mapper %3 "
                           "(the game has %4, %5 and mapper %6)")
                .arg(prg)
                .arg(chr)
                .arg(mapper)
                .arg(kPrgBanks)
                .arg(kChrBanks)
                .arg(kMapper));
    // Bit 0x04 of byte 6 flags a trainer ahead of the banks.
    if (byte(6) & 0x04)
        return Outcome::Failure(
            QStringLiteral("an iNES image with a trainer, which moves every table of the game"));
    // The file must be exactly kCartridgeImageSize, 262,160 bytes: a shorter one is reported as
    // cut short, and a longer one is refused with both sizes.
    if (bytes.size() < kCartridgeImageSize)
        return Outcome::Failure(CutShort(bytes.size()));
    if (bytes.size() > kCartridgeImageSize)
        return Outcome::Failure(
            Count(bytes.size()) +
            QStringLiteral(" bytes: longer than the %1 bytes of the game's image")
                .arg(Count(kCartridgeImageSize)));
    return Outcome::Success();
}

/** The pointers of every area lie in the data region (shifted by \a shift), outside the zone. */
Outcome CheckPointers(const AreaAddressTable &table, qint64 shift)
{
    // Both ranges are inclusive at each end, and every bound moves by the same shift; an offset
    // equal to a zone bound is outside the data.
    const auto inside = [shift](qint64 offset) {
        return offset >= kDataRegionStart + shift && offset <= kDataRegionEnd + shift &&
               !(offset >= kEnemyPointerZoneStart + shift &&
                 offset <= kEnemyPointerZoneEnd + shift);
    };
    // Areas are walked in order, the level pointer before the enemy pointer, and only the first
    // bad pointer is reported.
    for (int a = 0; a < kAreaCount; ++a) {
        for (const auto &[offset, what] :
             {std::pair{table.Level[a], "level"}, std::pair{table.Enemy[a], "enemy"}}) {
            if (!inside(offset))
                return Outcome::Failure(
                    QStringLiteral("the area pointers point outside the level data (area %1's "
                                   "%2 data at %3)")
                        .arg(HexByte(a), QLatin1String(what))
                        .arg(HexOffset(offset)));
        }
    }
    return Outcome::Success();
}

}  // namespace

Outcome RecogniseImage(const QByteArray &bytes, RomVariant named)
{
    // content starts as the name's kind, so a file without magic always agrees with its name.
    RomVariant content = named;
    if (ContentKind(bytes, content) && content != named)
        return Outcome::Failure(QStringLiteral("the name says %1, but the file is %2")
                                    .arg(KindText(named), KindText(content)));

    qint64 shift = 0;
    if (named == RomVariant::NesCartridge) {
        if (Outcome header = CheckInesHeader(bytes); !header)
            return header;
    } else {
        if (bytes.size() < RequiredImageSize(named))
            return Outcome::Failure(CutShort(bytes.size()));
        // The difference of the two layouts' PointerBase moves every bound in CheckPointers by the
        // same amount for copier images.
        if (named == RomVariant::SnesCopier)
            shift = LayoutOf(named).PointerBase - LayoutOf(RomVariant::NesCartridge).PointerBase;
    }

    RomTables tables;
    tables.Variant = named;
    const RomFile rom = RomFile::FromBytes(bytes);
    // Any failure to fill the tables is reported as a cut-short image; FillAreaTables' own message
    // is dropped.
    if (Outcome filled = FillAreaTables(tables, rom); !filled)
        return Outcome::Failure(CutShort(bytes.size()));
    if (named == RomVariant::DiskImage) {
        // The disk image's addresses are built in: the file must hold every one of them.
        qint64 last = 0;
        for (int a = 0; a < kAreaCount; ++a)
            last = std::max({last, tables.Addresses.Level[a], tables.Addresses.Enemy[a]});
        // An address counts as held only when it is a valid index. For example, a highest address
        // of 0x1000 needs at least 0x1001 bytes. Disk images return here without CheckPointers.
        if (bytes.size() <= last)
            return Outcome::Failure(CutShort(bytes.size()));
        return Outcome::Success();
    }
    return CheckPointers(tables.Addresses, shift);
}

}  // namespace reshaper
