// Writes seed inputs for the fuzzers from an image of the game (the sample image):
//   fuzz_seeds IMAGE OUTDIR
// codec/: every area's pointers and bytes in the codec fuzzer's compact form; image/: the image
// unchanged; settings/: a settings file as the editor writes it; area_json/: every area as
// `reshaper-cli area --json` prints it.

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/editing/area_json.h"
#include "core/rom/rom_file.h"
#include "fuzz_input.h"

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

void PutOffset(QByteArray &seed, qint64 offset)
{
    const qint64 value = offset - kDataRegionStart;
    seed.append(char(value & 0xFF)).append(char(value >> 8));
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
    for (const char *folder : {"codec", "image", "settings", "area_json"})
        QDir().mkpath(out.filePath(QLatin1String(folder)));
    for (int a = 0; a < kAreaCount; ++a) {
        const AreaDocument doc = DecodeArea(rom, tables.Addresses, a, RomVariant::NesCartridge);
        const qint64 levelLength =
            std::min<qint64>(255, doc.LevelRoomEnd - doc.LevelDataOffset - doc.FreeLevelBytes + 1);
        const qint64 enemyLength =
            std::min<qint64>(255, doc.EnemyFinalOffset - doc.EnemyDataOffset + 1);
        QByteArray seed;
        seed.append(char(a));
        PutOffset(seed, doc.LevelDataOffset);
        PutOffset(seed, doc.EnemyDataOffset);
        seed.append(char(1 << 2));  // one free byte after each block
        PutOffset(seed, doc.EnemyDataEnd);
        seed.append(char(levelLength)).append(rom.Bytes().mid(doc.LevelDataOffset, levelLength));
        seed.append(char(enemyLength)).append(rom.Bytes().mid(doc.EnemyDataOffset, enemyLength));
        if (!WriteSeed(
                out.filePath(QStringLiteral("codec/area-%1").arg(a, 3, 10, QLatin1Char('0'))),
                seed))
            return 1;
        EditorState state;
        state.Rom = tables;
        state.View.AreaIndex = a;
        state.Document = doc;
        const QString json =
            QStringLiteral("area_json/area-%1.json").arg(a, 3, 10, QLatin1Char('0'));
        if (!WriteSeed(out.filePath(json), QJsonDocument(AreaJson(state)).toJson()))
            return 1;
    }
    QByteArray image;
    image.append('\0').append('\0').append('\0');
    WriteSeed(out.filePath(QStringLiteral("image/unchanged")), image);
    WriteSeed(out.filePath(QStringLiteral("settings/written")),
              "[Load]\nFilename=/roms/game.nes\n[Options]\nStartArea= 12\nGroundView= 1\n"
              "PageView= 0\nObjectMarks= 0\nPointersFollowDoors=-1\nShowPointersAsObjects= 0\n"
              "ShowLevelNumbersInLevelAreaFormat= 0\n[INI]\nIniSaveSettings0=-1\n");
    return 0;
}
