// libFuzzer target for `props --set`: KEY=VALUE text split as the command line splits it, each
// pair set in the game-property store, then the store written into an image. A refused pair
// changes nothing; the image changes only at the offsets the property list names; the image
// reads back as the store; and the list shows every value that was set in a form that --set
// takes back unchanged.
//
//   [0]     the kind of image (modulo 3): cartridge, copier, disk
//   rest    lines of KEY=VALUE (UTF-8)

#include "core/editing/name_tables.h"
#include "core/gamedata/game_properties.h"
#include "core/gamedata/palette_table.h"
#include "core/rom/rom_file.h"
#include "differences.h"
#include "testimage/test_image.h"

#include <QSet>
#include <QStringList>

#include <cstdlib>
#include <set>

using namespace reshaper;

namespace {

struct Base {
    QByteArray Bytes;
    GameProperties Properties;
    /** Every byte the property list names. */
    std::set<qint64> Named;
};

const NameTables &Names()
{
    static const NameTables names = BuildNameTables();
    return names;
}

Base MakeBase(RomVariant variant)
{
    TestImage image(variant);
    // Values of our own in every table, so that a set changes something.
    for (auto &world : image.LevelPalettes)
        for (auto &set : world)
            for (std::size_t c = 0; c < set.size(); ++c)
                set[c] = std::uint8_t(0x0F + c);
    Base base;
    base.Bytes = image.Build();
    if (!ReadGameProperties(RomFile::FromBytes(base.Bytes), variant, base.Properties))
        std::abort();
    for (const PropertyEntry &entry : ListGameProperties(base.Properties, Names())) {
        qint64 length = 1;
        if (entry.Group == QLatin1String("Palettes"))
            length = PaletteColourCount(entry.Caption.contains(QLatin1String("level"))
                                            ? PaletteKind::Level
                                            : PaletteKind::Enemy);
        else if (entry.Group == QLatin1String("Worlds"))
            length = 8;
        else if (entry.Byte < 0)
            std::abort();  // a property of several bytes that this target does not know
        for (qint64 i = 0; i < length; ++i)
            base.Named.insert(entry.Offset + i);
    }
    return base;
}

const Base &BaseOf(RomVariant variant)
{
    static const Base bases[3] = {MakeBase(RomVariant::NesCartridge),
                                  MakeBase(RomVariant::SnesCopier),
                                  MakeBase(RomVariant::DiskImage)};
    return bases[int(variant)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const RomVariant variant = RomVariant(data[0] % 3);
    const Base &base = BaseOf(variant);
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    GameProperties properties = base.Properties;
    QSet<QString> keys;
    QSet<QString> setKeys;
    for (const QString &pair : text.split(QLatin1Char('\n'))) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;  // the command line refuses it
        const QString key = pair.left(equals).trimmed();
        if (keys.contains(key))
            continue;
        keys.insert(key);
        const GameProperties before = properties;
        if (SetGameProperty(properties, key, pair.mid(equals + 1)))
            setKeys.insert(key);
        else if (properties != before)
            std::abort();  // a refused value changed the store
    }

    RomFile rom = RomFile::FromBytes(base.Bytes);
    WriteGameProperties(rom, properties);
    fuzzing::ForEachDifference(base.Bytes, rom.Bytes(), [&base](qint64 at) {
        if (!base.Named.contains(at))
            std::abort();  // a byte that no property names
    });

    GameProperties reread;
    if (!ReadGameProperties(rom, variant, reread) || reread != properties)
        std::abort();

    // The list shows each value that was set in the form --set takes back.
    if (setKeys.isEmpty())
        return 0;
    for (const PropertyEntry &entry : ListGameProperties(properties, Names())) {
        if (!setKeys.contains(entry.Key))
            continue;
        GameProperties again = properties;
        if (!SetGameProperty(again, entry.Key, entry.Value) || again != properties)
            std::abort();
    }
    return 0;
}
