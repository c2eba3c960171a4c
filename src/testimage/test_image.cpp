/*
 * Builds test images byte by byte from a TestImage and reads TestImage descriptions from JSON.
 * Build picks the image size, then writes the iNES header, the world starts, seven worlds of
 * palettes, the graphics blocks, the area streams and finally the patches, so later writes
 * overwrite earlier ones. Area streams go either to the disk layout's fixed offsets or are packed
 * into the level and enemy regions, with pointer tables filled to match. WrittenRanges names the
 * runs Build writes. FromJson fills areas either from raw hex streams or from documents that
 * SetArea encodes.
 */
#include "testimage/test_image.h"

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/common/hex.h"
#include "core/rom/builtin_tables.h"
#include "core/rom/rom_layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace reshaper {

namespace {

// Cartridge size: 16 header bytes plus 8 PRG units of 16 KiB and 16 CHR units of 8 KiB, as the
// iNES header in Build declares: 16 + 0x20000 + 0x20000 = 0x40010.
constexpr qint64 kNesImageSize = 0x40010;
constexpr qint64 kCopierImageSize = 0x100200;
constexpr qint64 kDiskImageSize = 0x20000;
// Where the cartridge layout keeps level and enemy data (copier images add 0x801F0).
constexpr qint64 kLevelDataStart = 0x101C9;
// Exclusive end of the level region: level bytes stop before it, so the region is 0x12510 -
// 0x101C9 = 0x2347 bytes long.
constexpr qint64 kLevelDataLimit = 0x12510;
constexpr qint64 kEnemyDataStart = 0x12708;
// Inclusive end of the enemy region, unlike the level limit: the fill loop uses <=, so the region
// is 0x1400F + 1 - 0x12708 = 0x1908 bytes.
constexpr qint64 kEnemyDataLimit = 0x1400F;
// Added to every cartridge data offset in copier images: 0x80200 - 0x8010 = 0x781F0.
constexpr qint64 kCopierShift = 0x80200 - 0x8010;
constexpr int kPaletteWorlds = 7;

// Stream stored for one area: 4 header bytes, the object records, the 0xFF end marker, then
// FreeLevel more 0xFF bytes. An empty area with the default FreeLevel of 1 takes 4 + 0 + 1 + 1 = 6
// bytes.
std::vector<std::uint8_t> LevelBytes(const TestArea &area)
{
    std::vector<std::uint8_t> bytes(area.Header.begin(), area.Header.end());
    bytes.insert(bytes.end(), area.Level.begin(), area.Level.end());
    bytes.push_back(0xFF);
    bytes.insert(bytes.end(), area.FreeLevel, 0xFF);
    return bytes;
}

// An area with no enemy bytes gets {0x01, 0xFF} in their place, and FreeEnemy 0xFF bytes follow
// either way. SetArea always appends 0xFF, so only raw or untouched areas reach the default.
std::vector<std::uint8_t> EnemyBytes(const TestArea &area)
{
    std::vector<std::uint8_t> bytes = area.Enemy;
    if (bytes.empty())
        bytes = {0x01, 0xFF};
    bytes.insert(bytes.end(), area.FreeEnemy, 0xFF);
    return bytes;
}

// Writes bytes at offset and drops every byte that would land at or past the image end, so a small
// Size truncates the data instead of growing the array.
void Put(QByteArray &image, qint64 offset, const std::vector<std::uint8_t> &bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (offset + qint64(i) < image.size())
            image[offset + qint64(i)] = char(bytes[i]);
}

// Parses space-separated hexadecimal bytes such as "03 1F" into {0x03, 0x1F}. A part that does not
// parse becomes 0, and larger values keep only their low byte.
std::vector<std::uint8_t> HexBytes(const QString &text)
{
    std::vector<std::uint8_t> bytes;
    for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        bytes.push_back(std::uint8_t(part.toUInt(nullptr, 16)));
    return bytes;
}

}  // namespace

TestImage::TestImage(RomVariant variant) : Variant(variant)
{
    const LevelPaletteArray &builtIn = BuiltInLevelPalettes();
    for (int w = 0; w < kWorldSlots; ++w) {
        // Slots from 7 on take world 0's built-in palettes, and every enemy palette set starts
        // with the same twelve colours.
        LevelPalettes[w] = builtIn[w < 7 ? w : 0];
        for (int s = 0; s < 4; ++s)
            EnemyPalettes[w][s] = {0x0F, 0x30, 0x16, 0x0F, 0x0F, 0x30,
                                   0x27, 0x0F, 0x0F, 0x30, 0x2A, 0x0F};
    }
}

Outcome TestImage::SetArea(int a, const AreaDocument &source, int freeLevel, int freeEnemy)
{
    // Works on a copy so the caller's document keeps its order, and the area is only changed once
    // encoding succeeds.
    AreaDocument doc = source;
    SortIntoStreamOrder(doc, true);
    std::vector<std::uint8_t> level;
    std::vector<std::uint8_t> enemies;
    int lastOccupiedPage = -1;
    if (Outcome ok = EncodeStreams(doc, level, enemies, lastOccupiedPage); !ok)
        return ok;
    TestArea &area = Areas[a];
    area.Header = PackHeader(doc.HeaderBits);
    // The encoded level stream ends with its end marker; LevelBytes adds that marker back, so it
    // is dropped here.
    area.Level.assign(level.begin(), level.end() - 1);  // without the end marker
    area.FreeLevel = freeLevel;
    area.Enemy = enemies;
    // The 0xFF closes the enemy stream and keeps Enemy non-empty, so EnemyBytes never substitutes
    // its default for an encoded area.
    area.Enemy.push_back(0xFF);
    area.FreeEnemy = freeEnemy;
    return Outcome::Success();
}

QByteArray TestImage::Build(AreaAddressTable *addresses) const
{
    // An explicit Size wins; otherwise copier, disk and cartridge images get 0x100200, 0x20000 and
    // 0x40010 bytes.
    const qint64 size = Size > 0                            ? Size
                        : Variant == RomVariant::SnesCopier ? kCopierImageSize
                        : Variant == RomVariant::DiskImage  ? kDiskImageSize
                                                            : kNesImageSize;
    QByteArray image(size, '\0');
    if (Variant == RomVariant::NesCartridge)
        Put(image, 0, {'N', 'E', 'S', 0x1A, 8, 16, 0x40, 0x00});

    const RomLayout &layout = LayoutOf(Variant);
    for (int i = 0; i < 8; ++i)
        Put(image, layout.WorldStarts + i, {WorldStartBytes[i]});
    // The seven worlds' palettes; what lies behind them belongs to the drawing tables.
    for (int w = 0; w < kPaletteWorlds; ++w) {
        for (int s = 0; s < 7; ++s)
            for (int c = 0; c < 16; ++c)
                Put(image, LevelPaletteOffset(w, s, c), {LevelPalettes[w][s][c]});
        for (int s = 0; s < 3; ++s)
            for (int c = 0; c < 12; ++c)
                Put(image, EnemyPaletteOffset(w, s, c), {EnemyPalettes[w][s][c]});
    }

    // Blocks come after the palettes and before the area data and patches, so each later write
    // wins where ranges overlap.
    for (const ImageBlock &block : Blocks)
        Put(image, block.Offset, block.Bytes);

    AreaAddressTable table;
    if (layout.BuiltInAddresses) {
        // Disk images keep their data at fixed offsets.
        table = DiskImageAddresses();
        for (int a = 0; a < kAreaCount; ++a) {
            // Sharing areas write nothing, and among consecutive areas with the same fixed offset
            // only the first writes its bytes. The returned table still holds the fixed offsets.
            if (Areas[a].ShareLevelWith < 0 && (a == 0 || table.Level[a] != table.Level[a - 1]))
                Put(image, table.Level[a], LevelBytes(Areas[a]));
            if (Areas[a].ShareEnemyWith < 0 && (a == 0 || table.Enemy[a] != table.Enemy[a - 1]))
                Put(image, table.Enemy[a], EnemyBytes(Areas[a]));
        }
    } else {
        const qint64 shift = Variant == RomVariant::SnesCopier ? kCopierShift : 0;
        // Filling comes first so that the packed area data below overwrites it.
        if (FreeRoomFilled) {
            // The enemy pointer zone between the two parts of the region keeps its bytes.
            for (qint64 at = kLevelDataStart; at < kLevelDataLimit; ++at)
                Put(image, at + shift, {0xFF});
            for (qint64 at = kEnemyDataStart; at <= kEnemyDataLimit; ++at)
                Put(image, at + shift, {0xFF});
        }
        qint64 enemyAt = kEnemyDataStart + shift;
        for (int a = 0; a < kAreaCount; ++a) {
            // A sharing area takes the offset already assigned in this loop, so it must name a
            // lower area index.
            if (Areas[a].ShareEnemyWith >= 0) {
                table.Enemy[a] = table.Enemy[Areas[a].ShareEnemyWith];
                continue;
            }
            const std::vector<std::uint8_t> bytes = EnemyBytes(Areas[a]);
            table.Enemy[a] = enemyAt;
            Put(image, enemyAt, bytes);
            enemyAt += qint64(bytes.size());
        }
        // Level data fills its region, then continues behind the enemy data.
        qint64 levelAt = kLevelDataStart + shift;
        bool spilled = false;
        for (int a = 0; a < kAreaCount; ++a) {
            if (Areas[a].ShareLevelWith >= 0) {
                table.Level[a] = table.Level[Areas[a].ShareLevelWith];
                continue;
            }
            const std::vector<std::uint8_t> bytes = LevelBytes(Areas[a]);
            // The first stream that would end past the limit moves behind the enemy data, and
            // every later stream follows it there without further checks. A stream ending exactly
            // at the limit still fits.
            if (!spilled && levelAt + qint64(bytes.size()) > kLevelDataLimit + shift) {
                spilled = true;
                // The enemy data begins at 0x12708 + shift, while 0x1400F - 0x3000 = 0x1100F is
                // lower, so the max takes enemyAt and spilled level data starts 16 bytes after the
                // last enemy byte.
                levelAt = std::max(enemyAt, kEnemyDataLimit + shift - 0x3000) + 16;
            }
            table.Level[a] = levelAt;
            Put(image, levelAt, bytes);
            levelAt += qint64(bytes.size());
        }
        for (int a = 0; a < kAreaCount; ++a) {
            // Pointers are offsets relative to layout.PointerBase, split into a low-byte table and
            // a high-byte table indexed by area. Bits above 16 are dropped.
            const qint64 level = table.Level[a] - layout.PointerBase;
            Put(image, layout.LevelPointerLow + a, {std::uint8_t(level & 0xFF)});
            Put(image, layout.LevelPointerHigh + a, {std::uint8_t((level >> 8) & 0xFF)});
            const qint64 enemy = table.Enemy[a] - layout.PointerBase;
            // Enemy pointer slots come in blocks of ten areas spaced 20 apart: area 3 uses slot 3,
            // and area 13 uses slot 20 + 3 = 23.
            const qint64 at = 20 * (a / 10) + a % 10;
            Put(image, layout.EnemyPointerHigh + at, {std::uint8_t((enemy >> 8) & 0xFF)});
            Put(image, layout.EnemyPointerLow + at, {std::uint8_t(enemy & 0xFF)});
        }
    }
    // Patches are written last, over everything above, in the order they were read.
    for (const auto &[offset, value] : Patches)
        Put(image, offset, {value});
    if (addresses)
        *addresses = table;
    return image;
}

Outcome TestImage::Write(const QString &path, AreaAddressTable *addresses) const
{
    // QSaveFile writes to a temporary file and replaces path only on commit. A failed write is
    // reported by commit and leaves any existing file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Outcome::Failure(
            QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    file.write(Build(addresses));
    if (!file.commit())
        return Outcome::Failure(
            QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    return Outcome::Success();
}

std::vector<WrittenRange> TestImage::WrittenRanges() const
{
    std::vector<WrittenRange> ranges;
    // Ranges are half-open: End is Begin plus size.
    const auto add = [&ranges](const QString &name, qint64 begin, qint64 size) {
        ranges.push_back({name, begin, begin + size});
    };
    if (Variant == RomVariant::NesCartridge)
        add(QStringLiteral("iNES header"), 0, 8);
    const RomLayout &layout = LayoutOf(Variant);
    add(QStringLiteral("world starts"), layout.WorldStarts, 8);
    for (int w = 0; w < kPaletteWorlds; ++w) {
        // Each world's 7 level sets of 16 bytes and its 3 enemy sets of 12 bytes are each taken as
        // one run starting from set 0, colour 0.
        add(QStringLiteral("level palettes of world %1").arg(w), LevelPaletteOffset(w, 0, 0),
            7 * 16);
        add(QStringLiteral("enemy palettes of world %1").arg(w), EnemyPaletteOffset(w, 0, 0),
            3 * 12);
    }
    if (!layout.BuiltInAddresses) {
        const qint64 shift = Variant == RomVariant::SnesCopier ? kCopierShift : 0;
        add(QStringLiteral("level pointers, low"), layout.LevelPointerLow, kAreaCount);
        add(QStringLiteral("level pointers, high"), layout.LevelPointerHigh, kAreaCount);
        // Ten high bytes, then ten low bytes, level by level (21 levels).
        add(QStringLiteral("enemy pointers"),
            std::min(layout.EnemyPointerHigh, layout.EnemyPointerLow), 21 * 20);
        // The data regions are listed at their fixed bounds, whatever the areas actually take.
        add(QStringLiteral("level data"), kLevelDataStart + shift,
            kLevelDataLimit - kLevelDataStart);
        add(QStringLiteral("enemy data"), kEnemyDataStart + shift,
            kEnemyDataLimit + 1 - kEnemyDataStart);
        if (layout.WritesMarkerByte)
            add(QStringLiteral("the marker byte of saves"), kMarkerPatchOffset, 1);
    }
    // Patches as runs of neighbouring bytes.
    for (std::size_t i = 0; i < Patches.size();) {
        std::size_t j = i + 1;
        while (j < Patches.size() && Patches[j].first == Patches[j - 1].first + 1)
            ++j;
        add(QStringLiteral("patch at %1").arg(HexOffset(Patches[i].first)), Patches[i].first,
            qint64(j - i));
        i = j;
    }
    for (const ImageBlock &block : Blocks)
        add(block.Name, block.Offset, qint64(block.Bytes.size()));
    return ranges;
}

Outcome TestImage::FromFile(const QString &path, TestImage &image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::Failure(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A parse failure gives a null document. A valid document that is not an object reaches
    // FromJson as an empty object and gets every default.
    if (json.isNull())
        return Outcome::Failure(QStringLiteral("%1: %2").arg(path, parseError.errorString()));
    // Graphics paths are resolved against the description's absolute folder, and the path is
    // prefixed to any failure from FromJson.
    if (Outcome ok = FromJson(json.object(), image, QFileInfo(path).absolutePath()); !ok)
        return Outcome::Failure(QStringLiteral("%1: %2").arg(path, ok.Message));
    return Outcome::Success();
}

Outcome TestImage::FromJson(const QJsonObject &json, TestImage &image, const QString &folder)
{
    const QString variant =
        json.value(QStringLiteral("variant")).toString(QStringLiteral("NesCartridge"));
    // Replaces whatever image held before; an absent or unknown variant name gives a cartridge
    // image.
    image = TestImage(variant == QLatin1String("SnesCopier")  ? RomVariant::SnesCopier
                      : variant == QLatin1String("DiskImage") ? RomVariant::DiskImage
                                                              : RomVariant::NesCartridge);
    image.FreeRoomFilled = json.value(QStringLiteral("free_room_filled")).toBool();
    // Graphics are read only when a folder is given. QDir::filePath leaves paths that are already
    // absolute as they are.
    if (!folder.isEmpty() && json.contains(QStringLiteral("graphics"))) {
        QStringList paths;
        for (const QJsonValue &value : json.value(QStringLiteral("graphics")).toArray())
            paths.push_back(QDir(folder).filePath(value.toString()));
        GameGraphics graphics;
        if (Outcome ok = ReadGameGraphics(paths, graphics); !ok)
            return ok;
        image.Blocks = graphics.Blocks;
        // Only palette sets that the graphics sources define replace the defaults, and a
        // background palette overwrites the level set from its first colour on.
        for (std::size_t w = 0; w < 7; ++w) {
            for (std::size_t s = 0; s < 7; ++s)
                if (graphics.HasBackgroundPalette[w][s])
                    std::copy(graphics.BackgroundPalettes[w][s].begin(),
                              graphics.BackgroundPalettes[w][s].end(),
                              image.LevelPalettes[w][s].begin());
            for (std::size_t s = 0; s < 3; ++s)
                if (graphics.HasSpritePalette[w][s])
                    image.EnemyPalettes[w][s] = graphics.SpritePalettes[w][s];
        }
    }
    const QJsonArray starts = json.value(QStringLiteral("world_starts")).toArray();
    // Up to 8 world starts are read. Missing entries keep their defaults, and non-numbers become
    // 0.
    for (int i = 0; i < 8 && i < starts.size(); ++i)
        image.WorldStartBytes[i] = std::uint8_t(starts[i].toInt());
    // Bytes of the game-wide tables: {"offset": "1E425", "bytes": "03"}, hexadecimal.
    for (const QJsonValue &value : json.value(QStringLiteral("patches")).toArray()) {
        const QJsonObject patch = value.toObject();
        bool ok = false;
        // Each byte of a patch gets its own entry at the next offset: "1E425" with "03 04" gives
        // (0x1E425, 0x03) and (0x1E426, 0x04).
        const qint64 offset = patch.value(QStringLiteral("offset")).toString().toLongLong(&ok, 16);
        if (!ok || offset < 0)
            return Outcome::Failure(QStringLiteral("A patch has no hexadecimal \"offset\"."));
        const std::vector<std::uint8_t> bytes =
            HexBytes(patch.value(QStringLiteral("bytes")).toString());
        for (std::size_t i = 0; i < bytes.size(); ++i)
            image.Patches.emplace_back(offset + qint64(i), bytes[i]);
    }
    for (const QJsonValue &value : json.value(QStringLiteral("areas")).toArray()) {
        const QJsonObject a = value.toObject();
        const int index = a.value(QStringLiteral("area")).toInt(-1);
        // A later entry with the same area index sets that area's fields again.
        if (index < 0 || index >= kAreaCount)
            return Outcome::Failure(QStringLiteral("An area entry has no valid \"area\" number."));
        // An area may read the data of an earlier one instead of data of its own.
        image.Areas[index].ShareLevelWith = a.value(QStringLiteral("share_level_with")).toInt(-1);
        image.Areas[index].ShareEnemyWith = a.value(QStringLiteral("share_enemy_with")).toInt(-1);
        // Without a header the area keeps its defaults, except for the sharing indexes just set.
        if (!a.contains(QStringLiteral("header")))
            continue;
        AreaDocument doc;
        const std::vector<std::uint8_t> header =
            HexBytes(a.value(QStringLiteral("header")).toString());
        if (header.size() != 4)
            return Outcome::Failure(
                QStringLiteral("Area %1: \"header\" needs 4 hex bytes.").arg(index));
        // Raw records (a door's pointer bytes, F5 records) are written exactly as given.
        if (a.contains(QStringLiteral("level"))) {
            // Raw areas default to 16 free level bytes and 8 free enemy bytes, more than
            // TestArea's own defaults. An absent enemy_data leaves Enemy empty, so EnemyBytes
            // writes {0x01, 0xFF}.
            TestArea &raw = image.Areas[index];
            raw.Header = {header[0], header[1], header[2], header[3]};
            raw.Level = HexBytes(a.value(QStringLiteral("level")).toString());
            raw.FreeLevel = a.value(QStringLiteral("free_level")).toInt(16);
            raw.Enemy = HexBytes(a.value(QStringLiteral("enemy_data")).toString());
            raw.FreeEnemy = a.value(QStringLiteral("free_enemy")).toInt(8);
            continue;
        }
        doc.HeaderBits = UnpackHeader({header[0], header[1], header[2], header[3]});
        // IsVertical is 1 when the first header bit is 0, and 0 when it is 1.
        doc.IsVertical = 1 - doc.HeaderBits[0];
        for (const QJsonValue &o : a.value(QStringLiteral("objects")).toArray()) {
            const QJsonObject obj = o.toObject();
            AreaObject object;
            object.X = obj.value(QStringLiteral("x")).toInt();
            object.Y = obj.value(QStringLiteral("y")).toInt();
            object.Layer = obj.value(QStringLiteral("layer")).toInt();
            if (obj.contains(QStringLiteral("special"))) {
                const int kind = obj.value(QStringLiteral("special")).toInt() & 15;
                object.IsSpecial = true;
                object.Type = kSpecialTypeCode;
                // A special object keeps its column's multiple of 16 and stores its kind in the
                // low four bits: x 37 with special 5 gives 32 + 5 = 37, and x 40 with special 2
                // gives 34.
                object.X = (object.X / 16) * 16 + kind;
                object.Param1 = obj.value(QStringLiteral("param1")).toInt();
                object.Param2 = obj.value(QStringLiteral("param2")).toInt();
            } else {
                // Ordinary types are masked to one byte.
                object.Type = obj.value(QStringLiteral("type")).toInt() & 255;
            }
            doc.Objects.push_back(object);
        }
        for (const QJsonValue &e : a.value(QStringLiteral("enemies")).toArray()) {
            const QJsonObject en = e.toObject();
            doc.Enemies.push_back({en.value(QStringLiteral("type")).toInt(),
                                   en.value(QStringLiteral("x")).toInt(),
                                   en.value(QStringLiteral("y")).toInt()});
        }
        // Encoded areas use the same 16 and 8 free-byte defaults as raw ones. Areas read before a
        // failure stay in image.
        const Outcome set =
            image.SetArea(index, doc, a.value(QStringLiteral("free_level")).toInt(16),
                          a.value(QStringLiteral("free_enemy")).toInt(8));
        if (!set)
            return Outcome::Failure(QStringLiteral("Area %1: %2").arg(index).arg(set.Message));
    }
    return Outcome::Success();
}

}  // namespace reshaper
