#pragma once

#include "core/common/outcome.h"
#include "core/common/write_stage.h"

#include <QByteArray>
#include <QString>

namespace reshaper {

/**
 * Replaces the file at \a path with \a bytes so that a crash or a kill at any moment leaves the
 * old file or the new one, never a mixture: the bytes go to a temporary file beside it,
 * ".NAME.reshaper-XXXXXX", which is flushed to disk and renamed over the file. A symbolic link
 * is followed (the link stays a link); an existing file keeps its permissions. A failure removes
 * the temporary file, leaves the file as it was and names the reason the system gave. \a written
 * is the stage reached once the bytes are in the temporary file (PendingFile::Prepare).
 */
Outcome WriteFileAtomically(const QString &path, const QByteArray &bytes,
                            WriteStage written = WriteStage::TemporaryWritten);

/**
 * Writes all of \a bytes into the open descriptor \a fd (send() for a socket), going on after
 * interrupted and partial writes. False with the system's error number in \a error on failure.
 */
bool WriteAllTo(int fd, const QByteArray &bytes, bool socket, int &error);

/**
 * Removes the temporary files that an interrupted WriteFileAtomically of \a path left behind
 * (exactly the pattern above, at least a minute old). Returns how many were removed.
 */
int RemoveStaleTemporaries(const QString &path);

/**
 * Removes the temporary files of \a folder's files that interrupted writes left behind: every
 * ".NAME.reshaper-XXXXXX" at least a minute old. For a folder that only this program writes
 * into (the restore points). Returns how many were removed.
 */
int RemoveStaleTemporariesIn(const QString &folder);

/**
 * What an existing path is when it is no regular file or folder, for messages: "a named pipe
 * (FIFO)", "a socket", "a character device", "a block device"; an empty text otherwise (a
 * regular file, a folder, or no file at all). Links are followed.
 */
QString SpecialFileKind(const QString &path);

/**
 * Refuses a path that names a named pipe, socket or device, before anything opens it (opening
 * a pipe would wait for a writer): "The file \"PATH\" is a named pipe (FIFO), not a regular
 * file; nothing was read or written." Anything else passes.
 */
Outcome CheckNotSpecialFile(const QString &path);

/**
 * Refuses to replace an existing file the user can't write, or one without any write
 * permission (even for root): "The file \"PATH\" is read-only; nothing was written." A path
 * without a file passes.
 */
Outcome CheckReplaceable(const QString &path);

/**
 * A replacement of one file made in two steps, for writes of several files that must all land
 * or none: Prepare writes the bytes into a temporary file beside the file (as
 * WriteFileAtomically does), Commit renames it into place. A prepared file that is not committed
 * is removed when the object goes.
 */
class PendingFile {
public:
    explicit PendingFile(QString path);
    ~PendingFile();
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    const QString &Path() const { return m_path; }

    /**
     * Writes \a bytes into a new temporary file and flushes it to disk; \a written is the stage
     * reached once the bytes are in it. Only a file written with TemporaryWritten (the image)
     * reaches the stages of the rename.
     */
    Outcome Prepare(const QByteArray &bytes, WriteStage written = WriteStage::TemporaryWritten);
    /** Renames the prepared file over the file. */
    Outcome Commit();
    /** Removes the prepared file; the file stays as it was. */
    void Discard();

private:
    QString m_path;
    QByteArray m_target;
    QByteArray m_temporary;
    WriteStage m_written = WriteStage::TemporaryWritten;
};

}  // namespace reshaper
