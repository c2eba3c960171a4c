// reshaper-cli chr and quads: CHR units out as pictures and back, the block tables out as JSON
// and back, a change landing in its own bytes only, and bad pictures and files refused with the
// reason and nothing written.

#include "cli_fixture.h"
#include "image_fixture.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// Runs reshaper-cli through RunCli on a fresh copy of the sample image and checks chr export and
// import and quads export and import. The checks work from the outside: the image's bytes, the
// pictures and JSON the commands write, and renders of whole areas. Each test keeps the image's
// bytes from before a command and compares them afterwards, either listing the offsets that differ
// or requiring none. Renders are split into 16 by 16 cells and matched with the block numbers that
// the tiles command prints, so a change can be traced to the cells it should reach. kChrStart is
// the image offset from which CHR units are counted, at 0x400 bytes per unit.
constexpr qint64 kChrStart = 0x20010;

/** The sample image with its graphics, made from the sources beside its description. */
TestImage SampleImage()
{
    TestImage image;
    // Failing to build the sample stops the whole test program through qFatal, because no test can
    // run without the sample.
    const Outcome made = TestImage::FromFile(QFINDTESTDATA("../../samples/sample.json"), image);
    if (!made)
        qFatal("%s", qPrintable(made.Message));
    return image;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // A file that can't be opened reads as empty, so a comparison with earlier bytes then fails
    // instead of passing unnoticed.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too, because a half-written JSON file would make the later
    // import fail for the wrong reason.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QList<qint64> Differences(const QByteArray &a, const QByteArray &b)
{
    QList<qint64> offsets;
    // Only the common length is compared, so a change of size is not listed here; callers that
    // care about size compare it separately.
    for (qint64 i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            offsets.append(i);
    return offsets;
}

QStringList Words(const QString &text, const QTemporaryDir &dir, const QString &rom)
{
    // Words are split on single spaces, so no path may contain a space. "@rom" becomes the image
    // path and any other "@name" becomes that name in the temporary folder; for example, "@in.png"
    // becomes dir/in.png.
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &word : words) {
        if (word == QLatin1String("@rom"))
            word = rom;
        else if (word.startsWith(QLatin1Char('@')))
            word = dir.filePath(word.mid(1));
    }
    return words;
}

/** The map rows of \a area as "tiles --json" prints them: row page * 15 + r, 16 blocks each. */
QJsonArray MapRows(const QString &rom, int area)
{
    const RunResult r =
        RunCli({QStringLiteral("tiles"), rom, QString::number(area), QStringLiteral("--json")});
    // The error is only printed; if the output is not JSON, the array comes back empty and callers
    // see no rows.
    if (r.status != 0)
        qWarning("%s", qPrintable(r.err));
    return QJsonDocument::fromJson(r.out.toUtf8())[QStringLiteral("tiles")].toArray();
}

/** The whole area in the game's look, without enemies and overlays. */
QImage RenderArea(const QString &rom, int area, const QString &path)
{
    const RunResult r = RunCli({QStringLiteral("render"), rom, QString::number(area), path,
                                QStringLiteral("--full"), QStringLiteral("--no-overlays"),
                                QStringLiteral("--no-enemies"), QStringLiteral("--look=game")});
    if (r.status != 0)
        qWarning("%s", qPrintable(r.err));
    // Converting to RGB32 lets before and after renders be compared as plain RGB values, whatever
    // format the PNG was stored in.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

/** A map cell as drawn: its place in the map rows, its block, and whether its pixels changed. */
struct CellChange {
    // Index into the map rows, where row number = page * 15 + row on the page.
    int Row = 0;
    int Column = 0;
    // The block number that the tiles command reports for the cell.
    int Block = 0;
    bool Changed = false;
};

/** Every cell of \a rows, drawn at (256 * page + 16 * column, 16 * row) in both pictures. */
QList<CellChange> CellChanges(const QJsonArray &rows, const QImage &before, const QImage &after)
{
    QList<CellChange> cells;
    // Row i lies on page i / 15 at screen row i % 15. For example, row 17, column 3 is page 1, row
    // 2, drawn from x = 256 + 48, y = 32.
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonArray row = rows[i].toArray();
        for (int c = 0; c < row.size(); ++c) {
            const QRect cell(256 * (i / 15) + 16 * c, 16 * (i % 15), 16, 16);
            // Cells that fall outside the render, such as pages past its width, are left out
            // rather than read out of bounds.
            if (!before.rect().contains(cell))
                continue;
            bool changed = false;
            // The scan stops at the first pixel that differs, because one is enough to mark the
            // cell as changed.
            for (int y = cell.top(); y <= cell.bottom() && !changed; ++y)
                for (int x = cell.left(); x <= cell.right() && !changed; ++x)
                    changed = before.pixel(x, y) != after.pixel(x, y);
            cells.append({i, c, row[c].toInt(), changed});
        }
    }
    return cells;
}

}  // namespace

class TestGraphicsCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyUnitExportedAndImportedChangesNothing_data();
    void everyUnitExportedAndImportedChangesNothing();
    void oneTileChangedWritesOnlyItsBytes();
    void changedTileShowsOnlyInTheCellsThatUseIt();
    void changedBlockShowsInEveryCellOfItInEveryWorld();
    void quadTablesExportedAndImportedChangeNothing();
    void oneBlockChangedWritesOnlyItsBytes();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
};

// Each row runs the whole round trip with one palette option: none (grey), area 0 with set 1, and
// area 0 written in hex with set 5.
void TestGraphicsCommands::everyUnitExportedAndImportedChangesNothing_data()
{
    QTest::addColumn<QString>("palette");
    QTest::newRow("grey") << QString();
    QTest::newRow("background sub-palette") << QStringLiteral("--palette=0:1");
    QTest::newRow("sprite sub-palette") << QStringLiteral("--palette=0x00:5");
}

void TestGraphicsCommands::everyUnitExportedAndImportedChangesNothing()
{
    QFETCH(QString, palette);
    ImageFixture f;
    f.Write(SampleImage());
    const QByteArray before = FileBytes(f.path);
    const QString png = f.dir.filePath(QStringLiteral("unit.png"));
    QSet<int> valuesSeen;
    // All 128 units go out and come back. Export names the unit in decimal and import names it in
    // 0x hex, so both spellings must reach the same unit.
    for (int unit = 0; unit < 128; ++unit) {
        QStringList exportWords{QStringLiteral("chr"), QStringLiteral("export"), f.path,
                                QString::number(unit), png};
        QStringList importWords{QStringLiteral("chr"), QStringLiteral("import"), f.path,
                                QStringLiteral("0x") + QString::number(unit, 16), png,
                                QStringLiteral("--no-backup")};
        // The same palette is given to both commands, so the indices read back map to the values
        // that went out.
        if (!palette.isEmpty()) {
            exportWords << palette;
            importWords << palette;
        }
        const RunResult exported = RunCli(exportWords);
        QVERIFY2(exported.status == 0, qPrintable(exported.err));
        const QImage picture(png);
        // A unit is 64 tiles of 8 by 8 pixels, laid 16 across and 4 down, which gives 128 by 32
        // pixels.
        QCOMPARE(picture.size(), QSize(128, 32));
        // Index i of the file is value i: the palette comes whole, in order.
        QCOMPARE(picture.colorCount(), 4);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 128; ++x)
                valuesSeen.insert(picture.pixelIndex(x, y));
        const RunResult imported = RunCli(importWords);
        QVERIFY2(imported.status == 0, qPrintable(imported.err));
        // The command itself must report the unit as unchanged, not merely leave equal bytes
        // behind.
        QVERIFY2(imported.out.contains(QLatin1String("unchanged")), qPrintable(imported.out));
    }
    // The sample's graphics use all four values, so every value went out and came back.
    QCOMPARE(valuesSeen.size(), 4);
    // Comparing the whole file also catches bytes written outside the units.
    QVERIFY(FileBytes(f.path) == before);
}

void TestGraphicsCommands::oneTileChangedWritesOnlyItsBytes()
{
    ImageFixture f;
    f.Write(SampleImage());
    const QByteArray before = FileBytes(f.path);
    const QString png = f.dir.filePath(QStringLiteral("unit.png"));
    // The unit is exported as 18 and imported as "12h", a third way of writing a number.
    const int unit = 0x12;
    QCOMPARE(RunCli({QStringLiteral("chr"), QStringLiteral("export"), f.path,
                     QString::number(unit), png, QStringLiteral("--palette=3:2")})
                 .status,
             0);
    // Tile 21 (row 1, column 5 of the sheet), its pixel (3, 6) takes the next value.
    QImage picture(png);
    // Tile 21 = 16 + 5, so it sits at sheet column 5, row 1; its pixel (3, 6) is at x = 40 + 3 =
    // 43, y = 8 + 6 = 14.
    const int x = 5 * 8 + 3;
    const int y = 8 + 6;
    const int value = picture.pixelIndex(x, y);
    // Values wrap around: 3 becomes 0.
    picture.setPixel(x, y, uint((value + 1) % 4));
    QVERIFY(picture.save(png));
    const RunResult imported =
        RunCli({QStringLiteral("chr"), QStringLiteral("import"), f.path, QStringLiteral("12h"),
                png, QStringLiteral("--palette=3:2")});
    QVERIFY2(imported.status == 0, qPrintable(imported.err));
    QVERIFY2(imported.out.contains(QLatin1String("1 of 64 tiles changed")), qPrintable(imported.out));
    // Value v to v+1 flips plane 0, and plane 1 too when it carries.
    const qint64 row = kChrStart + unit * 0x400 + 21 * 16 + 6;
    // Each tile is 16 bytes: 8 bytes of plane 0 and then 8 of plane 1, one byte per pixel row. So
    // pixel row 6 of tile 21 is unit byte 21 * 16 + 6 for plane 0, and the plane 1 byte is 8
    // further on.
    const QList<qint64> changed = Differences(before, FileBytes(f.path));
    QVERIFY(!changed.isEmpty());
    for (qint64 offset : changed)
        QVERIFY2(offset == row || offset == row + 8, qPrintable(QString::number(offset, 16)));
    // Differences ignores length, so the size is checked separately.
    QCOMPARE(FileBytes(f.path).size(), before.size());
}

void TestGraphicsCommands::changedTileShowsOnlyInTheCellsThatUseIt()
{
    ImageFixture f;
    f.Write(SampleImage());
    // Area 0 is in world 1: its background tiles $00-$7F are the unit pair the world names.
    const int area = 0;
    // The byte at 0x1FE17 is taken as the first unit of the pair; tiles 0x00 to 0x7F come from
    // that unit and the next one.
    const int firstUnit = std::uint8_t(f.Bytes()[0x1FE17]);
    const QJsonArray rows = MapRows(f.path, area);
    const QString quadsPath = f.dir.filePath(QStringLiteral("quads.json"));
    QCOMPARE(RunCli({QStringLiteral("quads"), QStringLiteral("export"), f.path, quadsPath}).status,
             0);
    const QJsonArray tables =
        QJsonDocument::fromJson(FileBytes(quadsPath))[QStringLiteral("quad_tables")].toArray();
    // Blocks are 64 to a table: id >> 6 picks the table and id & 63 the block within it, so block
    // 0x91 is block 17 of table 2. Tile numbers in the JSON are hex text.
    const auto tilesOf = [&](int id) {
        QSet<int> tiles;
        const QJsonArray blocks = tables[id >> 6].toObject()[QStringLiteral("blocks")].toArray();
        for (const QJsonValue &tile : blocks[id & 63].toArray())
            tiles.insert(tile.toString().toInt(nullptr, 16));
        return tiles;
    };
    // The tile of the first-unit pair that the fewest of the area's blocks use, but some do.
    QHash<int, QSet<int>> blocksUsingTile;
    // Only tiles below 0x80 count, because those are the tiles held by the two units that the
    // change can reach.
    for (const QJsonValue &row : rows)
        for (const QJsonValue &cell : row.toArray())
            for (int tile : tilesOf(cell.toInt()))
                if (tile < 0x80)
                    blocksUsingTile[tile].insert(cell.toInt());
    QVERIFY(!blocksUsingTile.isEmpty());
    // The tile used by the fewest distinct blocks is chosen, which leaves most cells unchanged and
    // makes a stray change stand out.
    int tile = blocksUsingTile.begin().key();
    for (auto it = blocksUsingTile.begin(); it != blocksUsingTile.end(); ++it)
        if (it->size() < blocksUsingTile[tile].size())
            tile = it.key();
    const QImage before = RenderArea(f.path, area, f.dir.filePath(QStringLiteral("before.png")));

    // Every pixel of the tile takes the next value, so each of its pixels changes colour.
    const QString png = f.dir.filePath(QStringLiteral("unit.png"));
    // Tile 0x45, for example, is tile 5 of unit firstUnit + 1: sheet column 5, row 0, covering
    // pixels 40 to 47 across and 0 to 7 down.
    const int unit = firstUnit + tile / 64;
    // No palette option is given, so the grey palette is used for both export and import.
    QCOMPARE(RunCli({QStringLiteral("chr"), QStringLiteral("export"), f.path,
                     QString::number(unit), png})
                 .status,
             0);
    QImage picture(png);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const QPoint at(8 * (tile % 64 % 16) + x, 8 * (tile % 64 / 16) + y);
            picture.setPixel(at, uint((picture.pixelIndex(at) + 1) % 4));
        }
    QVERIFY(picture.save(png));
    QCOMPARE(RunCli({QStringLiteral("chr"), QStringLiteral("import"), f.path,
                     QString::number(unit), png, QStringLiteral("--no-backup")})
                 .status,
             0);
    const QImage after = RenderArea(f.path, area, f.dir.filePath(QStringLiteral("after.png")));
    QCOMPARE(after.size(), before.size());

    int cellsChanged = 0;
    for (const CellChange &cell : CellChanges(rows, before, after)) {
        // Exactly the cells whose block contains the tile must change; cells of every other block
        // must look the same.
        QVERIFY2(cell.Changed == tilesOf(cell.Block).contains(tile),
                 qPrintable(QStringLiteral("tile %1, row %2, column %3, block %4")
                                .arg(tile)
                                .arg(cell.Row)
                                .arg(cell.Column)
                                .arg(cell.Block, 2, 16)));
        cellsChanged += cell.Changed;
    }
    // At least one changed cell shows that the tile really is drawn somewhere in the area.
    QVERIFY(cellsChanged > 0);
}

void TestGraphicsCommands::changedBlockShowsInEveryCellOfItInEveryWorld()
{
    ImageFixture f;
    f.Write(SampleImage());
    // Block 91 stands in areas of five worlds of the sample.
    const int block = 0x91;
    const QList<int> areas{0, 30, 60, 120, 150};
    QList<QImage> before;
    for (int area : areas)
        before.append(RenderArea(f.path, area, f.dir.filePath(QStringLiteral("before.png"))));
    const QString path = f.dir.filePath(QStringLiteral("quads.json"));
    QCOMPARE(RunCli({QStringLiteral("quads"), QStringLiteral("export"), f.path, path}).status, 0);
    QJsonObject json = QJsonDocument::fromJson(FileBytes(path)).object();
    QJsonArray tables = json[QStringLiteral("quad_tables")].toArray();
    QJsonObject table = tables[block >> 6].toObject();
    QJsonArray blocks = table[QStringLiteral("blocks")].toArray();
    // Each quarter shows the next tile.
    QJsonArray tiles;
    for (const QJsonValue &tile : blocks[block & 63].toArray())
        tiles.append((tile.toString().toInt(nullptr, 16) + 1) % 256);
    // QJsonArray and QJsonObject are values, so each edited level must be assigned back into its
    // parent all the way to the root, or the file would be written unchanged.
    blocks[block & 63] = tiles;
    table[QStringLiteral("blocks")] = blocks;
    tables[block >> 6] = table;
    json[QStringLiteral("quad_tables")] = tables;
    WriteFile(path, QJsonDocument(json).toJson());
    const RunResult imported =
        RunCli({QStringLiteral("quads"), QStringLiteral("import"), f.path, path});
    QVERIFY2(imported.status == 0, qPrintable(imported.err));
    // For each area, the after render is made and the map is read again, and the map must still
    // place the block there.
    for (qsizetype i = 0; i < areas.size(); ++i) {
        const QImage after =
            RenderArea(f.path, areas[i], f.dir.filePath(QStringLiteral("after.png")));
        int cellsOfBlock = 0;
        for (const CellChange &cell : CellChanges(MapRows(f.path, areas[i]), before[i], after)) {
            QVERIFY2(cell.Changed == (cell.Block == block),
                     qPrintable(QStringLiteral("area %1, row %2, column %3, block %4")
                                    .arg(areas[i])
                                    .arg(cell.Row)
                                    .arg(cell.Column)
                                    .arg(cell.Block, 2, 16)));
            cellsOfBlock += cell.Block == block;
        }
        // Each area must really contain the block, or the check above would prove nothing for that
        // area.
        QVERIFY(cellsOfBlock > 0);
    }
}

void TestGraphicsCommands::quadTablesExportedAndImportedChangeNothing()
{
    ImageFixture f;
    f.Write(SampleImage());
    const QByteArray before = FileBytes(f.path);
    const QString json = f.dir.filePath(QStringLiteral("quads.json"));
    const RunResult exported =
        RunCli({QStringLiteral("quads"), QStringLiteral("export"), f.path, json});
    QVERIFY2(exported.status == 0, qPrintable(exported.err));
    const RunResult imported =
        RunCli({QStringLiteral("quads"), QStringLiteral("import"), f.path, json});
    QVERIFY2(imported.status == 0, qPrintable(imported.err));
    QVERIFY(imported.out.contains(QLatin1String("unchanged")));
    QVERIFY(FileBytes(f.path) == before);
    // The sheet of every world is the 256 blocks, 16 to a row.
    for (int world = 1; world <= 7; ++world) {
        const QString sheet = f.dir.filePath(QStringLiteral("blocks.png"));
        const RunResult drawn =
            RunCli({QStringLiteral("quads"), QStringLiteral("export"), f.path,
                    QStringLiteral("--world=%1").arg(world), sheet});
        QVERIFY2(drawn.status == 0, qPrintable(drawn.err));
        // A block is 16 pixels square, so 16 by 16 blocks give a 256 by 256 picture for each
        // world.
        QCOMPARE(QImage(sheet).size(), QSize(256, 256));
    }
}

void TestGraphicsCommands::oneBlockChangedWritesOnlyItsBytes()
{
    ImageFixture f;
    f.Write(SampleImage());
    const QByteArray before = FileBytes(f.path);
    const QString path = f.dir.filePath(QStringLiteral("quads.json"));
    QCOMPARE(RunCli({QStringLiteral("quads"), QStringLiteral("export"), f.path, path}).status, 0);
    QJsonObject json = QJsonDocument::fromJson(FileBytes(path)).object();
    QJsonArray tables = json[QStringLiteral("quad_tables")].toArray();
    // Block 2 of table 1 is the one changed.
    QJsonObject table = tables[1].toObject();
    QJsonArray blocks = table[QStringLiteral("blocks")].toArray();
    const QJsonArray old = blocks[2].toArray();
    // Each tile number moves on by one, so all four bytes change.
    QJsonArray changedTiles;
    for (const QJsonValue &tile : old)
        changedTiles.append(QString::number((tile.toString().toInt(nullptr, 16) + 1) % 256, 16));
    blocks[2] = changedTiles;
    table[QStringLiteral("blocks")] = blocks;
    tables[1] = table;
    json[QStringLiteral("quad_tables")] = tables;
    WriteFile(path, QJsonDocument(json).toJson());
    const RunResult imported =
        RunCli({QStringLiteral("quads"), QStringLiteral("import"), f.path, path});
    QVERIFY2(imported.status == 0, qPrintable(imported.err));
    QVERIFY(imported.out.contains(QLatin1String("1 blocks changed")));
    // The table's offset is hex text; each block takes four bytes, so block 2 starts 8 bytes in.
    const qint64 entry = table[QStringLiteral("offset")].toString().toLongLong(nullptr, 16) + 8;
    // The list must equal exactly these four offsets, so no other byte of the image may change.
    QCOMPARE(Differences(before, FileBytes(f.path)),
             (QList<qint64>{entry, entry + 1, entry + 2, entry + 3}));
}

void TestGraphicsCommands::refusalsWriteNothing_data()
{
    // Formats: "png WxH N" is a picture with N colours, "png WxH red" one with a single red pixel,
    // "json X" an exported quads file whose last tile becomes X, and "text" a file that is
    // neither.
    QTest::addColumn<QString>("prepare");  // what @in.png or @in.json holds
    QTest::addColumn<QString>("words");
    // Status 1 marks a refused input and 2 a word the command can't take, such as a unit past 127.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::newRow("picture of the wrong size") << QStringLiteral("png 128x64 2")
                                               << QStringLiteral("chr import @rom 3 @in.png") << 1
                                               << QStringLiteral("is 128 x 64 pixels");
    QTest::newRow("five colours") << QStringLiteral("png 128x32 5")
                                  << QStringLiteral("chr import @rom 3 @in.png") << 1
                                  << QStringLiteral("has 5 colours");
    QTest::newRow("a colour outside the palette")
        << QStringLiteral("png 128x32 red") << QStringLiteral("chr import @rom 3 @in.png") << 1
        << QStringLiteral("outside the grey palette");
    QTest::newRow("not a picture") << QStringLiteral("text") << QStringLiteral("chr import @rom 3 @in.png")
                                   << 1 << QStringLiteral("is not a PNG");
    // The picture here has the right size and colour count, so the unit number is the only fault.
    QTest::newRow("unit out of range") << QStringLiteral("png 128x32 2")
                                       << QStringLiteral("chr import @rom 128 @in.png") << 2
                                       << QStringLiteral("units are numbered 0 to 127");
    // Export must refuse before writing, which the check for out.png confirms.
    QTest::newRow("unit out of range, hex") << QStringLiteral("png 128x32 2")
                                            << QStringLiteral("chr export @rom 0x80 @out.png") << 2
                                            << QStringLiteral("not a CHR unit");
    QTest::newRow("bad palette") << QStringLiteral("png 128x32 2")
                                 << QStringLiteral("chr import @rom 3 @in.png --palette=0:8") << 1
                                 << QStringLiteral("--palette takes grey or AREA:SET");
    // Both forms a tile can take are tried: a JSON number here and hex text in the next row.
    QTest::newRow("tile number out of range")
        << QStringLiteral("json 256") << QStringLiteral("quads import @rom @in.json") << 1
        << QStringLiteral("is not a tile number");
    QTest::newRow("tile number text out of range")
        << QStringLiteral("json 1FF") << QStringLiteral("quads import @rom @in.json") << 1
        << QStringLiteral("\"1FF\" is not a tile number");
    QTest::newRow("not JSON") << QStringLiteral("text") << QStringLiteral("quads import @rom @in.json")
                              << 1 << QStringLiteral("is not a JSON object");
}

void TestGraphicsCommands::refusalsWriteNothing()
{
    QFETCH(QString, prepare);
    QFETCH(QString, words);
    QFETCH(int, status);
    QFETCH(QString, reason);
    ImageFixture f;
    f.Write(SampleImage());
    const QByteArray before = FileBytes(f.path);
    const QStringList how = prepare.split(QLatin1Char(' '));
    if (how[0] == QLatin1String("png")) {
        const QStringList size = how[1].split(QLatin1Char('x'));
        // The picture starts all black. N colours add greys in steps of 0x33 along row 0 at x = 1
        // to N - 1, so 5 gives black and four greys.
        QImage picture(size[0].toInt(), size[1].toInt(), QImage::Format_RGB32);
        picture.fill(qRgb(0, 0, 0));
        if (how[2] == QLatin1String("red"))
            picture.setPixel(9, 9, qRgb(255, 0, 0));
        else
            for (int i = 1; i < how[2].toInt(); ++i)
                picture.setPixel(i, 0, qRgb(0x33 * i, 0x33 * i, 0x33 * i));
        QVERIFY(picture.save(f.dir.filePath(QStringLiteral("in.png"))));
    } else if (how[0] == QLatin1String("json")) {
        const QString json = f.dir.filePath(QStringLiteral("in.json"));
        QCOMPARE(RunCli({QStringLiteral("quads"), QStringLiteral("export"), f.path, json}).status,
                 0);
        QJsonObject root = QJsonDocument::fromJson(FileBytes(json)).object();
        QJsonArray tables = root[QStringLiteral("quad_tables")].toArray();
        // Table 3 gets a valid change to its first block and the fault in the fourth tile of its
        // last block.
        QJsonObject table = tables[3].toObject();
        QJsonArray blocks = table[QStringLiteral("blocks")].toArray();
        QJsonArray last = blocks.last().toArray();
        // A good change first, so that a refusal can't pass for "nothing to change".
        blocks[0] = QJsonArray{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                               QStringLiteral("04")};
        // 256 is written as a JSON number; any other value is written as the text given.
        if (how[1] == QLatin1String("256"))
            last[3] = 256;
        else
            last[3] = how[1];
        blocks[blocks.size() - 1] = last;
        table[QStringLiteral("blocks")] = blocks;
        tables[3] = table;
        root[QStringLiteral("quad_tables")] = tables;
        WriteFile(json, QJsonDocument(root).toJson());
    } else {
        // The same text goes under both names, so one row can serve either command.
        WriteFile(f.dir.filePath(QStringLiteral("in.png")), "not a picture");
        WriteFile(f.dir.filePath(QStringLiteral("in.json")), "not a picture");
    }
    const RunResult r = RunCli(Words(words, f.dir, f.path));
    QCOMPARE(r.status, status);
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
    // The image must keep every byte, even though the JSON also held a valid change.
    QVERIFY(FileBytes(f.path) == before);
    // An export that is refused must leave no output file either.
    QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("out.png"))));
}

QTEST_GUILESS_MAIN(TestGraphicsCommands)
#include "test_graphics_commands.moc"
