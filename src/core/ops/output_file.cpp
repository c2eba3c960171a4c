/*
 * Writes the outputs a command names, sorting each name into standard output, an inherited
 * descriptor, an existing pipe, device or socket, a regular file, or a folder (refused).
 * WriteOutputFiles checks every output first: that it has a name, is not a folder, is replaceable
 * when regular, and is not one of the inputs. It then prepares a pending temporary for each
 * regular file, writes the streams and descriptors, and commits the pending files last.
 * DescriptorOf is the shared mapping from names to descriptor numbers, so a name that OutputKindOf
 * calls a Descriptor is written to the same number by WriteInto.
 */
#include "core/ops/output_file.h"

#include "core/common/atomic_file.h"
#include "core/ops/image_write.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace reshaper {

namespace {

QString Shown(const QString &path)
{
    return IsStandardOutputName(path)
               ? QStringLiteral("standard output")
               : QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}

Outcome CannotWrite(const QString &path, const QString &reason)
{
    return Outcome::Failure(QStringLiteral("The output %1 cannot be written: %2; nothing was "
                                           "written.")
                                .arg(Shown(path), reason));
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/** The descriptor a name of one stands for: /dev/stdout, /dev/fd/N, /proc/self/fd/N; or -1. */
int DescriptorOf(const QString &path)
{
    // "-" reaches here through WriteInto for StandardOutput, so it needs the same descriptor as
    // "/dev/stdout".
    if (path == QLatin1String("-") || path == QLatin1String("/dev/stdout"))
        return 1;
    if (path == QLatin1String("/dev/stderr"))
        return 2;
    if (path == QLatin1String("/dev/stdin"))
        return 0;
    // At most nine digits keeps toInt inside an int: "/dev/fd/7" gives 7, "/proc/self/fd/12" gives
    // 12, and a ten-digit number gives -1, so the name is handled as an ordinary path.
    static const QRegularExpression kNumbered(
        QStringLiteral("^(?:/dev/fd|/proc/self/fd)/(\\d{1,9})$"));
    const QRegularExpressionMatch match = kNumbered.match(path);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

Outcome WriteDescriptor(const QString &path, int fd, const QByteArray &bytes)
{
    // fstat proves the descriptor is open before writing, so a closed one is reported by its
    // number rather than by a write error.
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return CannotWrite(path, QStringLiteral("descriptor %1 is not open").arg(fd));
    int error = 0;
    // Whether the descriptor is a socket is passed on to WriteAllTo, which fills error on failure.
    if (!WriteAllTo(fd, bytes, S_ISSOCK(info.st_mode), error))
        return CannotWrite(path, SystemReason(error));
    return Outcome::Success();
}

/** Opens an existing pipe, device or socket for writing only; -1 and \a error on failure. */
int OpenStream(const QString &path, bool &socket, int &error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // stat follows links, so a link to a socket is connected to as a socket.
    if (::stat(name.constData(), &info) != 0) {
        error = errno;
        return -1;
    }
    socket = S_ISSOCK(info.st_mode);
    if (!socket) {
        // The loop retries an open that a signal interrupts, which can happen while opening a pipe
        // blocks waiting for a reader; O_NOCTTY keeps a terminal from becoming the controlling
        // one.
        int fd = -1;
        do
            fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
        if (fd < 0)
            error = errno;
        return fd;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must keep room for the terminating zero that the zeroed address supplies, so a name
    // filling it exactly is refused with ENAMETOOLONG.
    if (std::size_t(name.size()) >= sizeof(address.sun_path)) {
        error = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A socket can't be opened by name; it is connected to as a stream client, and errno is saved
    // before close can change it.
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        error = errno;
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

Outcome WriteStream(const QString &path, const QByteArray &bytes)
{
    bool socket = false;
    int error = 0;
    const int fd = OpenStream(path, socket, error);
    if (fd < 0)
        return CannotWrite(path, SystemReason(error));
    const bool written = WriteAllTo(fd, bytes, socket, error);
    // A failing close is reported only when the write itself succeeded; otherwise the write's own
    // error is the one shown.
    if (::close(fd) != 0 && written)
        return CannotWrite(path, SystemReason(errno));
    if (!written)
        return CannotWrite(path, SystemReason(error));
    return Outcome::Success();
}

/** Refuses what can't be written at all before anything is: a folder, a read-only file. */
Outcome CheckOutput(const QString &path, OutputKind kind)
{
    if (path.isEmpty())
        return Outcome::Failure(QStringLiteral("An output needs a name; nothing was written."));
    if (kind == OutputKind::Folder)
        return Outcome::Failure(
            QStringLiteral("The output \"%1\" is a folder; nothing was written.")
                .arg(QDir::toNativeSeparators(path)));
    // Only regular files, existing or new, are checked for replacement; streams and descriptors
    // pass here.
    if (kind == OutputKind::RegularFile)
        return CheckReplaceable(path);
    return Outcome::Success();
}

/**
 * The device and inode of the file \a path names: links followed, a descriptor name or "-" by
 * the file open on it ("-" is standard input for an \a input). False when there is none.
 */
bool IdentityOf(const QString &path, struct stat &info, bool input)
{
    if (path.isEmpty())
        return false;
    // As an input, "-" is descriptor 0, whereas DescriptorOf maps it to 1 for outputs.
    if (input && IsStandardOutputName(path))  // "-" as an input is standard input
        return ::fstat(0, &info) == 0;
    if (const int fd = DescriptorOf(path); fd >= 0)
        return ::fstat(fd, &info) == 0;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

Outcome WriteInto(const QString &path, OutputKind kind, const QByteArray &bytes)
{
    if (kind == OutputKind::StandardOutput || kind == OutputKind::Descriptor)
        return WriteDescriptor(path, DescriptorOf(path), bytes);
    return WriteStream(path, bytes);
}

}  // namespace

bool IsStandardOutputName(const QString &path)
{
    return path == QLatin1String("-");
}

OutputKind OutputKindOf(const QString &path)
{
    if (IsStandardOutputName(path))
        return OutputKind::StandardOutput;
    if (DescriptorOf(path) >= 0)
        return OutputKind::Descriptor;
    struct stat info {};
    // A name that can't be examined is taken as a new regular file to be made.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return OutputKind::RegularFile;  // a new file
    if (S_ISDIR(info.st_mode))
        return OutputKind::Folder;
    // A pipe, character or block device or socket becomes a Stream, written into rather than
    // replaced.
    return S_ISREG(info.st_mode) ? OutputKind::RegularFile : OutputKind::Stream;
}

Outcome WriteOutputFile(const QString &path, const QByteArray &bytes, const QStringList &inputs)
{
    return WriteOutputFiles({{path, bytes}}, inputs);
}

Outcome CheckOutputNotInput(const QString &output, const QStringList &inputs)
{
    struct stat written {};
    if (!IdentityOf(output, written, false))
        return Outcome::Success();
    for (const QString &input : inputs) {
        struct stat read {};
        // Device and inode make different names of one file equal: a link to the input or a "./"
        // spelling is refused. An input that can't be examined is skipped.
        if (IdentityOf(input, read, true) && read.st_dev == written.st_dev &&
            read.st_ino == written.st_ino)
            return Outcome::Failure(
                QStringLiteral("The output %1 is the input %2 itself; it would be replaced by "
                               "what is made from it. Choose another file for the output; "
                               "nothing was written.")
                    .arg(Shown(output), Shown(input)));
    }
    return Outcome::Success();
}

Outcome WriteOutputFiles(const std::vector<OutputFile> &files, const QStringList &inputs)
{
    // The kinds are kept by index, so the two later loops treat each output the same way this
    // check did.
    std::vector<OutputKind> kinds;
    for (const OutputFile &file : files) {
        kinds.push_back(OutputKindOf(file.Path));
        if (Outcome ok = CheckOutput(file.Path, kinds.back()); !ok)
            return ok;
        if (Outcome ok = CheckOutputNotInput(file.Path, inputs); !ok)
            return ok;
    }
    // Every regular file is written out in full beside its place before any output changes.
    std::vector<std::unique_ptr<PendingFile>> pending;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (kinds[i] != OutputKind::RegularFile)
            continue;
        RemoveStaleTemporaries(files[i].Path);
        auto file = std::make_unique<PendingFile>(files[i].Path);
        if (Outcome prepared = file->Prepare(files[i].Bytes); !prepared)
            return prepared;
        pending.push_back(std::move(file));
    }
    // Streams and descriptors can't be taken back, so they go only after every temporary is ready
    // and before any regular file takes its place.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (kinds[i] != OutputKind::RegularFile)
            if (Outcome written = WriteInto(files[i].Path, kinds[i], files[i].Bytes); !written)
                return written;
    for (auto &file : pending)
        if (Outcome committed = file->Commit(); !committed)
            return committed;
    return Outcome::Success();
}

}  // namespace reshaper
