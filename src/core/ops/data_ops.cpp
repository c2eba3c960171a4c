#include "core/ops/data_ops.h"

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/common/atomic_file.h"
#include "core/common/file_identity.h"
#include "core/datatools/data_region.h"
#include "core/datatools/level_dump.h"
#include "core/ops/image_check.h"
#include "core/ops/output_file.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

#include <QFile>
#include <QFileInfo>

namespace reshaper {

WriteResult MoveAreaData(const QString &romPath, const MoveRequest &request,
                         const ImageWriteOptions &options, MoveReport *report)
{
    MoveReport local;
    MoveReport &done = report ? *report : local;
    return WriteImage(romPath, options, [&](ImageWriteContext &context) {
        if (context.Variant != RomVariant::NesCartridge)
            return Outcome::Failure(CartridgeOnlyReason());
        RomTables tables;
        tables.Variant = context.Variant;
        if (Outcome filled = FillAreaTables(tables, context.Rom); !filled)
            return filled;
        done.Result = MoveData(context.Rom, tables.Addresses, context.Variant, request.Kind,
                               request.Area, request.Target, request.Option);
        done.From = done.Result.From;
        done.Size = done.Result.Size;
        done.Target = done.Result.Target;
        if (!done.Result.Verdict)
            return done.Result.Verdict;
        context.Refresh.AreaTables = true;
        for (int area : done.Result.ChangedAreas)
            context.Refresh.AddArea(area);
        return Outcome::Success();
    });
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

Outcome DumpLevelDataToFile(const QString &romPath, const QString &dumpPath)
{
    if (IsSameFile(romPath, dumpPath))
        return Outcome::Failure(SameFileText());
    RomFile rom;
    RomVariant variant = RomVariant::NesCartridge;
    if (Outcome opened = OpenRecognisedImage(romPath, rom, variant); !opened)
        return opened;
    if (variant != RomVariant::NesCartridge)
        return Outcome::Failure(CartridgeOnlyReason());
    if (rom.Size() < kDumpFirst + kDumpLength)
        return Outcome::Failure(
            QStringLiteral("The ROM file ends at %1 bytes, before the end of the level data.")
                .arg(rom.Size()));
    QByteArray bytes = rom.Bytes().mid(kDumpFirst, kDumpLength);

    switch (OutputKindOf(dumpPath)) {
    case OutputKind::Folder:
        return Outcome::Failure(QStringLiteral("Dump file (%1) is a folder.").arg(dumpPath));
    case OutputKind::RegularFile:
        if (QFileInfo::exists(dumpPath)) {
            if (!CheckReplaceable(dumpPath))
                return Outcome::Failure(
                    QStringLiteral("Dump file (%1) is read-only.").arg(dumpPath));
            // A longer regular file keeps what follows the dump; only a regular file is read,
            // so a pipe or a device never waits for a reader here.
            QFile existing(dumpPath);
            if (!existing.open(QIODevice::ReadOnly))
                return Outcome::Failure(QStringLiteral("Dump file (%1) can't be read: %2")
                                            .arg(dumpPath, existing.errorString()));
            const QByteArray old = existing.readAll();
            if (old.size() > kDumpLength)
                bytes += old.mid(kDumpLength);
        }
        break;
    case OutputKind::StandardOutput:
    case OutputKind::Descriptor:
    case OutputKind::Stream: break;
    }
    return WriteOutputFile(dumpPath, bytes, {romPath});
}

WriteResult InsertLevelDataFromFile(const QString &romPath, const QString &dumpPath,
                                    const ImageWriteOptions &options)
{
    // A pipe would keep the write waiting under the image's lock: refused before it.
    if (const QString kind = SpecialFileKind(dumpPath); !kind.isEmpty()) {
        WriteResult refused;
        refused.Status = WriteStatus::Refused;
        refused.Message =
            QStringLiteral("Dump file (%1) is %2, not a regular file.").arg(dumpPath, kind);
        return refused;
    }
    // The dump is read once the image is recognised: a file that is no image of the game gets
    // the message every command gives, whatever the dump holds.
    return WriteImage(romPath, options, [&](ImageWriteContext &context) {
        QByteArray dump;
        if (Outcome read = ReadDumpFile(romPath, dumpPath, dump); !read)
            return read;
        if (Outcome inserted = InsertLevelData(context.Rom, context.Variant, dump); !inserted)
            return inserted;
        // Junk would leave an image that every command refuses: it is refused before a byte
        // is written.
        if (Outcome usable = CheckLevelData(context.Rom, context.Variant); !usable)
            return Outcome::Failure(
                QStringLiteral("Dump file (%1) holds no level data the editor can use: %2 "
                               "Nothing was written.")
                    .arg(dumpPath, usable.Message.endsWith(QLatin1Char('.'))
                                       ? usable.Message
                                       : usable.Message + QLatin1Char('.')));
        // Every area's data and pointers may lie elsewhere now.
        context.Refresh.Everything = true;
        context.Refresh.AreaTables = true;
        return Outcome::Success();
    });
}

}  // namespace reshaper
