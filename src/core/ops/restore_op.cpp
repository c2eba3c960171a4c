#include "core/ops/restore_op.h"

#include "core/backups/restore_points.h"
#include "core/rom/rom_file.h"

#include <QDir>
#include <QFile>

namespace reshaper {

WriteResult RestoreImage(const QString &romPath, const QString &backupPath,
                         const ImageWriteOptions &options)
{
    WriteResult refused;
    refused.Status = WriteStatus::Refused;
    QFile backup(backupPath);
    if (!backup.open(QIODevice::ReadOnly)) {
        refused.Message = QStringLiteral("The restore point \"%1\" cannot be read: %2")
                              .arg(QDir::toNativeSeparators(backupPath), backup.errorString());
        return refused;
    }
    const QByteArray bytes = backup.readAll();
    if (backup.error() != QFileDevice::NoError || bytes.isEmpty()) {
        refused.Message =
            QStringLiteral("The restore point \"%1\" cannot be read: %2")
                .arg(QDir::toNativeSeparators(backupPath),
                     bytes.isEmpty() ? QStringLiteral("it is empty.") : backup.errorString());
        return refused;
    }

    // The file as it is now can be had back the same way, however often the run wrote it.
    RestorePointKeeper fallback;
    ImageWriteOptions restore = options;
    if (!restore.RestorePoints)
        restore.RestorePoints = &fallback;
    restore.FreshRestorePoint = true;
    restore.KeepRestorePoint = backupPath;
    // A damaged file is what a restore is for: its bytes need not be an image of the game.
    restore.Recognise = false;
    return WriteImage(romPath, restore, [&bytes](ImageWriteContext &context) {
        context.Rom.Replace(bytes);
        context.Refresh.Everything = true;
        context.Refresh.AreaTables = true;
        context.Refresh.Palettes = true;
        context.Refresh.GameTables = true;
        return Outcome::Success();
    });
}

}  // namespace reshaper
