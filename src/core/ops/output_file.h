#pragma once

#include "core/common/outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace reshaper {

/** How an output that the user names is written. */
enum class OutputKind {
    StandardOutput,  ///< "-"
    Descriptor,      ///< /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N: into that descriptor
    Stream,          ///< an existing pipe, device or socket: written into, never replaced
    RegularFile,     ///< an existing regular file or a new one: replaced atomically
    Folder,          ///< a folder: refused
};

/** How WriteOutputFile would write to \a path. */
OutputKind OutputKindOf(const QString &path);

/** True for "-", the name of standard output. */
bool IsStandardOutputName(const QString &path);

/**
 * Writes \a bytes as the output \a path. "-" is standard output (callers flush their own
 * buffered stream first); a descriptor name writes into that descriptor, so that a shell's
 * "... /dev/stdout >> log" appends; an existing pipe, device or socket is opened for writing
 * only and written into; a regular file or a new one is replaced atomically through a temporary
 * file beside it (stale temporaries of it are removed first). A read-only file and a folder are
 * refused, and so is an output that is one of the command's \a inputs (CheckOutputNotInput).
 * Nothing opens the output for reading.
 */
Outcome WriteOutputFile(const QString &path, const QByteArray &bytes, const QStringList &inputs);

/**
 * Refuses an output that is one of the command's \a inputs, however it is named: the same file
 * once links are followed (device and inode), a descriptor name or "-" by the file it is open
 * on. "The output \"OUT\" is the input \"IN\" itself; ...". An output with no file yet, and
 * an input that does not exist, pass.
 */
Outcome CheckOutputNotInput(const QString &output, const QStringList &inputs);

/** One output of WriteOutputFiles. */
struct OutputFile {
    QString Path;
    QByteArray Bytes;
};

/**
 * Writes several outputs, all or none for regular files: each goes to a temporary file beside
 * it, and they take their places only once every one was written. Streams and descriptors are
 * written after all temporaries are ready (they can't be taken back). A failure names the file
 * and the reason; no regular file is changed then. Every command that writes an output comes
 * here with the files it read (\a inputs): an output that is one of them is refused before
 * anything is written (CheckOutputNotInput).
 */
Outcome WriteOutputFiles(const std::vector<OutputFile> &files, const QStringList &inputs);

}  // namespace reshaper
