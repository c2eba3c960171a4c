/*
 * Reads a dump file and writes its bytes back over the cartridge image's area pointer tables and
 * data region, and words the texts of a dump and an insert. ReadDumpFile checks the path and fills
 * the buffer; InsertLevelData then collects that buffer's writes in the RomFile. The default dump
 * path is derived from the ROM path.
 */
#include "core/datatools/level_dump.h"

#include "core/common/atomic_file.h"
#include "core/common/file_identity.h"
#include "core/datatools/data_move.h"
#include "core/datatools/data_region.h"
#include "core/rom/rom_file.h"

#include <QFile>
#include <QFileInfo>

namespace reshaper {

QString DefaultDumpPath(const QString &romPath)
{
    // The last four characters are dropped whatever they are: "game.nes" gives "game.vxl", and a
    // path of fewer than four characters gives just ".vxl".
    return romPath.left(std::max<qsizetype>(0, romPath.size() - 4)) + QStringLiteral(".vxl");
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

Outcome ReadDumpFile(const QString &romPath, const QString &dumpPath, QByteArray &data)
{
    // This check comes first, so the ROM file itself is refused even when its size would pass.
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
    // A longer file is accepted; only its first kDumpLength bytes are read.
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
    // A short read, such as a file that shrank after the size check, fails with the device's error
    // text.
    if (data.size() != kDumpLength)
        return Outcome::Failure(
            QStringLiteral("Dump file (%1) can't be read: %2").arg(dumpPath, file.errorString()));
    return Outcome::Success();
}

Outcome InsertLevelData(RomFile &rom, RomVariant variant, const QByteArray &dump)
{
    // Other variants are refused before the dump's size is looked at.
    if (variant != RomVariant::NesCartridge)
        return Outcome::Failure(CartridgeOnlyReason());
    if (dump.size() < kDumpLength)
        return Outcome::Failure(QStringLiteral("A dump holds %1 bytes.").arg(kDumpLength));
    // One write per byte from kDumpFirst on: dump[0] goes to 0x10010 and dump[0x3FFF] to 0x1400F.
    for (qint64 i = 0; i < kDumpLength; ++i)
        rom.Write(kDumpFirst + i, std::uint8_t(dump[i]));
    return Outcome::Success();
}

}  // namespace reshaper
