#include "core/datatools/level_dump.h"

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/common/atomic_file.h"
#include "core/datatools/data_move.h"
#include "core/datatools/data_region.h"
#include "core/ops/data_ops.h"
#include "core/rom/image_check.h"
#include "core/rom/rom_file.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace reshaper {

namespace {

std::filesystem::path FileSystemPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

}  // namespace

QString DefaultDumpPath(const QString &romPath)
{
    return romPath.left(std::max<qsizetype>(0, romPath.size() - 4)) + QStringLiteral(".vxl");
}

bool IsSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    std::error_code error;
    const bool same = std::filesystem::equivalent(FileSystemPath(a), FileSystemPath(b), error);
    return !error && same;
}

QString DumpPrompt()
{
    return QStringLiteral("Dump level data in which file?");
}

QString DumpTitle()
{
    return QStringLiteral("Dump level data");
}

QString InsertPrompt()
{
    return QStringLiteral("Get level data from which file?");
}

QString InsertTitle()
{
    return QStringLiteral("Insert level data");
}

QString DumpDoneText()
{
    return QStringLiteral("Dump done.");
}

QString InsertDoneText()
{
    return QStringLiteral("Level data insertion done.");
}

QString SameFileText()
{
    return QStringLiteral("Dump file can't be the same as ROM file!");
}

Outcome DumpLevelData(const QString &romPath, RomVariant variant, const QString &dumpPath)
{
    if (variant != RomVariant::NesCartridge)
        return Outcome::Failure(CartridgeOnlyReason());
    return DumpLevelDataToFile(romPath, dumpPath);
}

Outcome ReadDumpFile(const QString &romPath, const QString &dumpPath, QByteArray &data)
{
    if (IsSameFile(romPath, dumpPath))
        return Outcome::Failure(SameFileText());
    const QFileInfo info(dumpPath);
    if (info.isDir())
        return Outcome::Failure(QStringLiteral("Dump file (%1) is a folder.").arg(dumpPath));
    // A pipe would keep the insert waiting for a writer (under the image's lock).
    if (const QString kind = SpecialFileKind(dumpPath); !kind.isEmpty())
        return Outcome::Failure(
            QStringLiteral("Dump file (%1) is %2, not a regular file.").arg(dumpPath, kind));
    if (!info.exists() || info.size() == 0)
        return Outcome::Failure(
            QStringLiteral("Dump file (%1) is either empty or doesn't exist.").arg(dumpPath));
    if (info.size() < kDumpLength)
        return Outcome::Failure(
            QStringLiteral("Dump file (%1) is only %2 bytes long; a dump holds %3 bytes.")
                .arg(dumpPath)
                .arg(info.size())
                .arg(kDumpLength));
    QFile file(dumpPath);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::Failure(
            QStringLiteral("Dump file (%1) can't be read: %2").arg(dumpPath, file.errorString()));
    data = file.read(kDumpLength);
    if (data.size() != kDumpLength)
        return Outcome::Failure(
            QStringLiteral("Dump file (%1) can't be read: %2").arg(dumpPath, file.errorString()));
    return Outcome::Success();
}

Outcome InsertLevelData(RomFile &rom, RomVariant variant, const QByteArray &dump)
{
    if (variant != RomVariant::NesCartridge)
        return Outcome::Failure(CartridgeOnlyReason());
    if (dump.size() < kDumpLength)
        return Outcome::Failure(QStringLiteral("A dump holds %1 bytes.").arg(kDumpLength));
    for (qint64 i = 0; i < kDumpLength; ++i)
        rom.Write(kDumpFirst + i, std::uint8_t(dump[i]));
    return Outcome::Success();
}

Outcome CheckLevelData(const RomFile &rom, RomVariant variant)
{
    if (Outcome recognised = RecogniseImage(rom.Bytes(), variant); !recognised)
        return recognised;
    RomTables tables;
    tables.Variant = variant;
    if (Outcome filled = FillAreaTables(tables, rom); !filled)
        return filled;
    // One scratch copy for every area: a save writes only into its own area's room.
    RomFile work = RomFile::FromBytes(rom.Bytes());
    for (int area = 0; area < kAreaCount; ++area) {
        const AreaDocument doc = DecodeArea(rom, tables.Addresses, area, variant);
        if (Outcome saved = EncodeArea(doc, variant, work); !saved)
            return Outcome::Failure(QStringLiteral("area %1 (%2) can't be saved: %3")
                                        .arg(area)
                                        .arg(AreaName(area),
                                             QString(saved.Message)
                                                 .replace(QLatin1Char('\n'), QLatin1Char(' '))));
    }
    return Outcome::Success();
}

}  // namespace reshaper
