// Writes seed inputs for the fuzzers from an image of the game (the sample image):
//   fuzz_seeds IMAGE OUTDIR
// codec/: every area's pointers and bytes in the codec fuzzer's compact form, placed where they
// are and near the end of the data region; image/: the image unchanged; settings/: a settings
// file as the editor writes it; area_json/: every area as `reshaper-cli area --json` prints it;
// patch/: patches between the image's data and a changed copy, and round trips; move/: moves
// of every area's data; insert/: the image's dump; props/: the image's properties as --set
// takes them; emulator/: settings as users write them; edits/: edit sequences on each area.

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/datatools/data_region.h"
#include "core/editing/area_json.h"
#include "core/editing/name_tables.h"
#include "core/gamedata/game_properties.h"
#include "core/patches/patch_files.h"
#include "core/rom/rom_file.h"
#include "edit_scene.h"
#include "fuzz_input.h"
#include "real_shapes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <cstdio>

using namespace reshaper;

namespace {

bool WriteSeed(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString Numbered(const char *folder, int n, const char *suffix = "")
{
    return QStringLiteral("%1/%2-%3%4")
        .arg(QLatin1String(folder), QLatin1String(folder))
        .arg(n, 3, 10, QLatin1Char('0'))
        .arg(QLatin1String(suffix));
}

void PutOffset(QByteArray &seed, qint64 offset)
{
    const qint64 value = offset - kDataRegionStart;
    seed.append(char(value & 0xFF)).append(char(value >> 8));
}

void PutWord(QByteArray &seed, qint64 value)
{
    seed.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

bool CodecAndJsonSeeds(const QDir &out, const RomFile &rom, const RomTables &tables)
{
    for (int a = 0; a < kAreaCount; ++a) {
        const AreaDocument doc = DecodeArea(rom, tables.Addresses, a, RomVariant::NesCartridge);
        const qint64 levelLength =
            std::min<qint64>(255, doc.LevelRoomEnd - doc.LevelDataOffset - doc.FreeLevelBytes + 1);
        const qint64 enemyLength =
            std::min<qint64>(255, doc.EnemyFinalOffset - doc.EnemyDataOffset + 1);
        // As it lies, and once near the last byte a pointer reaches, past the data region.
        for (const int near : {0, 1}) {
            QByteArray seed;
            seed.append(char(a));
            PutOffset(seed, near ? kDataRegionStart + levelLength + enemyLength + 2
                                 : doc.LevelDataOffset);
            PutOffset(seed, near ? kDataRegionStart + enemyLength + 1 : doc.EnemyDataOffset);
            seed.append(char(1 << 2 | (near ? 0xC0 : 0)));  // one free byte after each block
            PutOffset(seed, doc.EnemyDataEnd);
            seed.append(char(levelLength))
                .append(rom.Bytes().mid(doc.LevelDataOffset, levelLength));
            seed.append(char(enemyLength))
                .append(rom.Bytes().mid(doc.EnemyDataOffset, enemyLength));
            if (!WriteSeed(out.filePath(Numbered("codec", a + near * 1000)), seed))
                return false;
        }
        EditScene state;
        state.Rom = tables;
        state.Index = a;
        state.Document = doc;
        if (!WriteSeed(
                out.filePath(Numbered("area_json", a, ".json")),
                QJsonDocument(AreaJson(state.Document, state.Index, state.Rom.Variant)).toJson()))
            return false;
    }
    return true;
}

bool PatchSeeds(const QDir &out, const RomFile &rom)
{
    // A stretch of the data region, and a copy with one area's bytes laid over another's.
    const QByteArray source = rom.Bytes().mid(kDataRegionStart, 1500);
    QByteArray changed = source;
    changed.replace(200, 100, source.mid(700, 100));
    changed[1499] = char(0xFF);
    int n = 0;
    for (const PatchFormat format : {PatchFormat::Ips, PatchFormat::Bps}) {
        QByteArray patch;
        if (!MakePatch(format, source, changed, patch))
            return false;
        for (const char seal : {0, 1}) {
            QByteArray seed;
            seed.append(char(0)).append(seal);
            PutWord(seed, source.size());
            seed.append(source).append(patch);
            if (!WriteSeed(out.filePath(Numbered("patch", n++)), seed))
                return false;
        }
        // The round trip of the same change: the edits as (offset, byte) triples.
        QByteArray seed;
        seed.append(char(format == PatchFormat::Ips ? 1 : 2));
        PutWord(seed, source.size());
        seed.append(source);
        if (format == PatchFormat::Bps)
            seed.append(char(-3));
        for (qsizetype i = 0; i < source.size(); ++i)
            if (source[i] != changed[i]) {
                PutWord(seed, i);
                seed.append(changed[i]);
            }
        seed.append(char(7)).append(char(9));
        if (!WriteSeed(out.filePath(Numbered("patch", n++)), seed))
            return false;
    }
    return true;
}

bool MoveSeeds(const QDir &out)
{
    AreaAddressTable table;
    fuzzing::RealShapesImage().Build(&table);
    int n = 0;
    const auto target = [](qint64 offset) { return offset - (kDataRegionStart - 16); };
    for (int a = 0; a < kAreaCount; a += 7) {
        for (const int kind : {0, 1}) {
            // To the place the finder proposes, with each option; then onto another area's data.
            for (const int option : {0, 1, 2}) {
                QByteArray seed;
                seed.append(char(kind | option << 1 | 8)).append(char(a));
                PutWord(seed, 0);
                if (!WriteSeed(out.filePath(Numbered("move", n++)), seed))
                    return false;
            }
            QByteArray seed;
            seed.append(char(kind)).append(char(a));
            const int other = (a + 3) % kAreaCount;
            PutWord(seed, target(kind ? table.Enemy[other] : table.Level[other]));
            if (!WriteSeed(out.filePath(Numbered("move", n++)), seed))
                return false;
        }
    }
    return true;
}

bool InsertSeeds(const QDir &out, const RomFile &rom)
{
    const QByteArray dump = rom.Bytes().mid(kDumpFirst, kDumpLength);
    // A piece over the pointer tables and one in the data: area 12 as the current area.
    QByteArray pieces;
    pieces.append(char(12));
    PutWord(pieces, 0x15);
    pieces.append(char(8)).append(dump.mid(0x15, 8));
    PutWord(pieces, kDataRegionStart - kDumpFirst);
    pieces.append(char(64)).append(dump.mid(kDataRegionStart - kDumpFirst, 64));
    // The whole dump of the sample image, in pieces of 255 bytes.
    QByteArray sample;
    sample.append(char(0));
    for (int at = 0; at < kDumpLength; at += 255) {
        PutWord(sample, at);
        const QByteArray piece = dump.mid(at, 255);
        sample.append(char(piece.size())).append(piece);
    }
    return WriteSeed(out.filePath(QStringLiteral("insert/sample-dump")), sample) &&
           WriteSeed(out.filePath(QStringLiteral("insert/pieces")), pieces);
}

bool PropsSeeds(const QDir &out, const RomFile &rom)
{
    GameProperties properties;
    if (!ReadGameProperties(rom, RomVariant::NesCartridge, properties))
        return false;
    const NameTables names = BuildNameTables();
    QByteArray all;
    int n = 0;
    for (const PropertyEntry &entry : ListGameProperties(properties, names)) {
        const QByteArray line = (entry.Key + QLatin1Char('=') + entry.Value).toUtf8();
        all.append(line).append('\n');
        for (const char variant : {0, 1, 2})
            if (!WriteSeed(out.filePath(Numbered("props", n++)), QByteArray(1, variant) + line))
                return false;
    }
    return WriteSeed(out.filePath(QStringLiteral("props/all")), QByteArray(1, 0) + all);
}

bool EmulatorSeeds(const QDir &out)
{
    const QByteArray seeds[] = {
        QByteArray("\x00", 1) + "fceux",
        QByteArray("\x01", 1) + "nestopia --fullscreen",
        QByteArray("\x00", 1) + "\"my emulator\" -f \"two words\"",
        QByteArray("\x04", 1) + "/usr/bin/env fceux",
        QByteArray("\x04", 1) + "~/bin/emulator --scale 2",
        QByteArray("\x02", 1) + QByteArray("fceux\0--sound\0\xC2\xA0x\0two words", 25),
        QByteArray("\x00", 1) + "\"\"\"quoted\"\"\" \"\" x",
    };
    int n = 0;
    for (const QByteArray &seed : seeds)
        if (!WriteSeed(out.filePath(Numbered("emulator", n++)), seed))
            return false;
    return true;
}

bool EditSeeds(const QDir &out)
{
    int n = 0;
    for (int a = 0; a < kAreaCount; a += 11) {
        QByteArray seed;
        seed.append(char(a));
        // Add a normal object and a pointer, an enemy, move them with the keys, change the
        // header's length and scrolling, delete one.
        seed.append(char(0)).append(char(0)).append("\x02\x05\x02\x03\x02\x04\x02\x00", 8);
        seed.append(char(0)).append(char(6)).append("\x02\x00\x02\x02\x02\x06\x02\x00", 8);
        seed.append(char(1)).append(char(16)).append(char(0));
        seed.append(char(5)).append(char(12)).append(char(0));
        seed.append(char(5)).append(char(13)).append(char(4));
        seed.append(char(4)).append(char(4)).append(char(3));
        seed.append(char(4)).append(char(0)).append(char(a & 1));
        seed.append(char(6)).append(char(0)).append(char(1)).append(char(1));
        seed.append(char(2)).append(char(0));
        if (!WriteSeed(out.filePath(Numbered("edits", n++)), seed))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: fuzz_seeds IMAGE OUTDIR\n", stderr);
        return 2;
    }
    RomFile rom;
    RomTables tables;
    if (!rom.Open(args[1]) || !FillAreaTables(tables, rom)) {
        std::fputs("fuzz_seeds: cannot read the image\n", stderr);
        return 1;
    }
    const QDir out(args[2]);
    for (const char *folder : {"codec", "image", "settings", "area_json", "patch", "move", "insert",
                               "props", "emulator", "edits"})
        QDir().mkpath(out.filePath(QLatin1String(folder)));
    QByteArray image;
    image.append('\0').append('\0').append('\0');
    const bool written =
        CodecAndJsonSeeds(out, rom, tables) &&
        WriteSeed(out.filePath(QStringLiteral("image/unchanged")), image) &&
        WriteSeed(out.filePath(QStringLiteral("settings/written")),
                  "[Load]\nFilename=/roms/game.nes\n[Options]\nStartArea= 12\nGroundView= 1\n"
                  "PageView= 0\nObjectMarks= 0\nPointersFollowDoors=-1\n"
                  "ShowPointersAsObjects= 0\nShowLevelNumbersInLevelAreaFormat= 0\n[INI]\n"
                  "IniSaveSettings0=-1\n") &&
        PatchSeeds(out, rom) && MoveSeeds(out) && InsertSeeds(out, rom) && PropsSeeds(out, rom) &&
        EmulatorSeeds(out) && EditSeeds(out);
    if (!written) {
        std::fputs("fuzz_seeds: cannot write the seeds\n", stderr);
        return 1;
    }
    return 0;
}
