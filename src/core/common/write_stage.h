#pragma once

#include <QString>

namespace reshaper {

/**
 * The moments of a write to a file at which a kill leaves a different state behind. Tests stop a
 * writer at each of them to check that the file is always whole, the old one or the new one.
 */
enum class WriteStage {
    LockWritten,          ///< the new lock file is written beside its place, not yet linked there
    Locked,               ///< the image's lock is held; nothing is read yet
    RestorePointWritten,  ///< the restore point's bytes are in its temporary file, not yet renamed
    TemporaryWritten,     ///< the new bytes are in the temporary file, not yet flushed
    BeforeRename,         ///< the temporary file is flushed and closed; the old file is in place
    Renamed,              ///< the new file is in place; the folder is not yet flushed
};

/**
 * "lock-written", "locked", "restore-point-written", "temporary-written", "before-rename",
 * "renamed".
 */
QString WriteStageName(WriteStage stage);

/** Called at every stage of every write of this process; nullptr for none. */
using WriteStageHook = void (*)(WriteStage stage, const QString &path);
void SetWriteStageHook(WriteStageHook hook);

/**
 * Marks that a write of \a path reached \a stage. Runs the hook, and when the environment
 * variable RESHAPER_STOP_AT names the stage, stops the process (SIGSTOP) until it is continued
 * or killed, so that a test can kill another program at exactly that point.
 */
void ReachWriteStage(WriteStage stage, const QString &path);

}  // namespace reshaper
