#pragma once

#include "core/common/atomic_file.h"
#include "core/common/outcome.h"
#include "core/ops/image_fingerprint.h"
#include "core/ops/image_lock.h"
#include "core/rom/rom_tables.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace reshaper {

class RestorePointKeeper;
class RomFile;

/** How one write to an image ended. */
enum class WriteStatus {
    Written,        ///< the changes are in the file
    Unchanged,      ///< the step collected no change; the file was not touched
    Refused,        ///< the step refused (the message says why); nothing was written
    Unreadable,     ///< the file is missing, a folder, empty or can't be read
    Unrecognised,   ///< not an image of the game, or not of the kind its name gives
    ReadOnly,       ///< the user can't write the file; nothing was made or written
    Busy,           ///< another process is writing the image
    ChangedOnDisk,  ///< the file is not what the caller read; nothing was written
    Failed,         ///< the restore point or the commit failed; the file is as it was
};

/** What the caller must read again after a write. */
struct ImageRefresh {
    /** Anything may have changed (insert, restore): every area, every table. */
    bool Everything = false;
    /** Level and enemy pointers or world starts. */
    bool AreaTables = false;
    /** The level and enemy palettes. */
    bool Palettes = false;
    /** Other game-wide tables (characters, enemies, power-ups, lives, title card). */
    bool GameTables = false;
    /** Areas whose content or place changed (their undo history no longer fits). */
    std::vector<int> Areas;

    /** Adds \a area once. */
    void AddArea(int area);
    /** True when the area must be read again. */
    bool Touches(int area) const;
};

/** The result of one write: its status, a message for the user, and what it changed. */
struct WriteResult {
    WriteStatus Status = WriteStatus::Unchanged;
    /** Why it failed, for the user; empty on success. */
    QString Message;
    /** The file as it was read (valid once it was read). */
    ImageFingerprint Read;
    /** The file as it is now: the new file after a write, else the one read. */
    ImageFingerprint Now;
    /**
     * The restore point this write made and kept. After a failed commit it is removed; when it
     * can't be, this names it and the message says where it is.
     */
    QString RestorePoint;
    /**
     * What the user should know about a write that happened: the file had other names (hard
     * links), which keep the bytes as they were (HardLinkNote). Empty otherwise.
     */
    QString Note;
    ImageRefresh Refresh;

    bool Ok() const { return Status == WriteStatus::Written || Status == WriteStatus::Unchanged; }
    explicit operator bool() const { return Ok(); }
    Outcome ToOutcome() const { return Ok() ? Outcome::Success() : Outcome::Failure(Message); }
};

/** How the caller wants a write made. */
struct ImageWriteOptions {
    /**
     * Makes the restore point before the write (the keeper decides: the window's keeper copies a
     * file once per run, a fresh keeper every time). Nullptr: no restore point ("--no-backup").
     */
    RestorePointKeeper *RestorePoints = nullptr;
    /**
     * A restore point even when the keeper made one in this run (a restore keeps the file as it
     * is now), and one restore point that pruning must not remove.
     */
    bool FreshRestorePoint = false;
    QString KeepRestorePoint;
    /** The file as the caller read it: a file changed since is refused with ChangedOnDisk. */
    std::optional<ImageFingerprint> Expected;
    /** The kind of image; by default the one its name gives. */
    std::optional<RomVariant> Variant;
    /** Whether the bytes must be an image of the game (a restore replaces any file). */
    bool Recognise = true;
    int LockWaitMs = kImageLockWaitMs;
};

/** What a step of a write sees: the image read once, its kind, and what to report. */
struct ImageWriteContext {
    RomFile &Rom;
    RomVariant Variant;
    ImageRefresh &Refresh;
};

/**
 * Checks and collects the writes of one operation into Context.Rom. A failure refuses the
 * write (WriteStatus::Refused with its message); nothing is written then.
 */
using ImageWriteStep = std::function<Outcome(ImageWriteContext &context)>;

/**
 * The one way the program writes an image. In this order: refuses a file the user can't write,
 * takes the image's lock (waiting a moment for another writer), removes this program's stale
 * temporary files of the image, reads the file once, compares it with \a options.Expected,
 * recognises it, runs \a step, makes the restore point, commits atomically and lets the lock
 * go. A pipe, socket or device is refused before the lock. The commit always replaces the name
 * with a new file, never writes into the old one (which a kill could leave half-written): a
 * file with other names (hard links) leaves them with the old bytes, and the result's Note says
 * so. Nothing is written unless every step succeeds; no restore point is left by a write that
 * failed. The result tells what changed and the file's new fingerprint.
 */
WriteResult WriteImage(const QString &path, const ImageWriteOptions &options,
                       const ImageWriteStep &step);

/**
 * "\"PATH\" had N names (hard links): the write gave this name a new file, so the other names
 * keep the image as it was before."
 */
QString HardLinkNote(const QString &path, qint64 links);

/**
 * Reads and recognises the image at \a path for a command that only reads it, with the messages
 * every command gives ("Can't open ROM image! ..."). \a variant is the kind its name gives.
 */
Outcome OpenRecognisedImage(const QString &path, RomFile &rom, RomVariant &variant);

}  // namespace reshaper
