/*
 * Runs each change to an image file as one locked read-check-write. WriteImage refuses special and
 * unwritable files, takes the ImageLock and reads the file. It fingerprints the bytes, compares
 * them with an expected hash, optionally recognises the image, and hands the RomFile to the
 * caller's step. A restore point is saved and the image committed only when the step succeeded and
 * left changes. The WriteResult carries the status, the message, the fingerprints before and
 * after, and the ImageRefresh the step filled.
 */
#include "core/ops/image_write.h"

#include "core/backups/restore_points.h"
#include "core/common/atomic_file.h"
#include "core/common/write_stage.h"
#include "core/ops/image_check.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>

namespace reshaper {

namespace {

// Takes the result by value, so fingerprints and refresh already set travel with the stop.
WriteResult Stopped(WriteResult result, WriteStatus status, const QString &message)
{
    result.Status = status;
    result.Message = message;
    return result;
}

Outcome RecogniseOpened(const QString &path, const RomFile &rom, RomVariant variant)
{
    if (Outcome recognised = RecogniseImage(rom.Bytes(), variant); !recognised)
        return Outcome::Failure(
            QStringLiteral("Can't open ROM image! %1: %2.").arg(path, recognised.Message));
    return Outcome::Success();
}

}  // namespace

void ImageRefresh::AddArea(int area)
{
    // Keeps Areas free of duplicates; once Everything is set nothing is added, since Touches is
    // already true.
    if (!Touches(area))
        Areas.push_back(area);
}

bool ImageRefresh::Touches(int area) const
{
    return Everything || std::find(Areas.begin(), Areas.end(), area) != Areas.end();
}

QString HardLinkNote(const QString &path, qint64 links)
{
    return QStringLiteral("\"%1\" had %2 names (hard links): the write gave this name a new "
                          "file, so the other names keep the image as it was before.")
        .arg(QDir::toNativeSeparators(path))
        .arg(links);
}

Outcome OpenRecognisedImage(const QString &path, RomFile &rom, RomVariant &variant)
{
    variant = VariantFromPath(path);
    if (Outcome opened = rom.Open(path); !opened)
        return Outcome::Failure(QStringLiteral("Can't open ROM image! ") + opened.Message);
    return RecogniseOpened(path, rom, variant);
}

WriteResult WriteImage(const QString &path, const ImageWriteOptions &options,
                       const ImageWriteStep &step)
{
    WriteResult result;
    // An explicit variant in the options wins over the one the path's name gives.
    const RomVariant variant = options.Variant.value_or(VariantFromPath(path));

    // A pipe, socket or device would keep a reader waiting (while it holds the lock): refused
    // before the lock, as is a file the user can't write, so nothing is made beside it.
    if (Outcome regular = CheckNotSpecialFile(path); !regular)
        return Stopped(result, WriteStatus::Unreadable,
                       options.Recognise ? QStringLiteral("Can't open ROM image! ") + regular.Message
                                         : regular.Message);
    // Only an existing file is checked for replacement; a path that isn't there yet goes on to the
    // lock.
    if (QFileInfo::exists(path))
        if (Outcome writable = CheckReplaceable(path); !writable)
            return Stopped(result, WriteStatus::ReadOnly, writable.Message);

    ImageLock lock;
    bool busy = false;
    // busy separates a lock held by a live process, reported as Busy, from every other lock
    // failure, reported as Failed.
    if (Outcome locked = lock.Acquire(path, options.LockWaitMs, &busy); !locked)
        return Stopped(result, busy ? WriteStatus::Busy : WriteStatus::Failed, locked.Message);
    ReachWriteStage(WriteStage::Locked, path);
    // Temporary files of writes that a kill interrupted go now; a live writer's are younger.
    RemoveStaleTemporaries(path);

    RomFile rom;
    if (Outcome opened = rom.Open(path); !opened)
        return Stopped(result, WriteStatus::Unreadable,
                       options.Recognise ? QStringLiteral("Can't open ROM image! ") + opened.Message
                                         : opened.Message);
    // Shared until the step's first write: the bytes as read, for the restore point.
    const QByteArray original = rom.Bytes();
    result.Read = FingerprintOf(path, original);
    // Now equals Read until a commit succeeds, so every early stop reports the file as it was
    // read.
    result.Now = result.Read;
    // Only the hashes are compared, so a file touched without new bytes still passes.
    if (options.Expected && options.Expected->Hash != result.Read.Hash)
        return Stopped(result, WriteStatus::ChangedOnDisk,
                       ChangedOnDiskText(path) + QStringLiteral(" Nothing was written."));
    if (options.Recognise)
        if (Outcome recognised = RecogniseOpened(path, rom, variant); !recognised)
            return Stopped(result, WriteStatus::Unrecognised, recognised.Message);

    ImageWriteContext context{rom, variant, result.Refresh};
    Outcome checked = step(context);
    // A step that returns success while the RomFile holds a write refusal is turned into a refusal
    // with that text.
    if (checked && !rom.WriteRefusal().isEmpty())
        checked = Outcome::Failure(rom.WriteRefusal());
    if (!checked) {
        // A refused step's refresh is cleared, so the caller is told no area changed.
        result.Refresh = {};
        return Stopped(result, WriteStatus::Refused, checked.Message);
    }
    // With no changes, no restore point is made and nothing is committed.
    if (!rom.HasChanges()) {
        result.Status = WriteStatus::Unchanged;
        return result;
    }

    // The restore point is the file as it was read under this lock.
    QString made;
    if (options.RestorePoints)
        if (Outcome saved = options.RestorePoints->BeforeWrite(path, original, &made,
                                                               options.FreshRestorePoint);
            !saved)
            return Stopped(result, WriteStatus::Failed, saved.Message);

    // Other names of the file keep the old one once the commit gives this name a new file.
    struct stat before {};
    // A failed stat counts as one name, so no hard-link note is added.
    const qint64 links = ::stat(QFile::encodeName(path).constData(), &before) == 0
                             ? qint64(before.st_nlink)
                             : 1;
    if (Outcome committed = rom.Commit(); !committed) {
        result.Status = WriteStatus::Failed;
        result.Message = committed.Message;
        // When Settle with false returns false, the restore point made before is kept, and its
        // path goes into both the result and the message.
        if (options.RestorePoints && !options.RestorePoints->Settle(path, made, false)) {
            result.RestorePoint = made;
            result.Message += QStringLiteral(" The restore point made before it stays: \"%1\".")
                                  .arg(QDir::toNativeSeparators(made));
        }
        return result;
    }
    if (options.RestorePoints)
        options.RestorePoints->Settle(path, made, true, options.KeepRestorePoint);
    result.RestorePoint = made;
    result.Status = WriteStatus::Written;
    if (links > 1)
        result.Note = HardLinkNote(path, links);
    // Now is taken from the committed bytes and the path's current stat, so it matches the new
    // file for a later CompareWithDisk.
    result.Now = FingerprintOf(path, rom.Bytes());
    return result;
}

}  // namespace reshaper
