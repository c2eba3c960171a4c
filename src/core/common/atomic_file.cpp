#include "core/common/atomic_file.h"

#include "core/common/write_stage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reshaper {

namespace {

const QString kMarker = QStringLiteral(".reshaper-");
constexpr qint64 kStaleSeconds = 60;

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

Outcome Failed(const QString &path, const QString &what, int error)
{
    return Outcome::Failure(QStringLiteral("The file \"%1\" cannot be written (%2): %3.")
                                .arg(QDir::toNativeSeparators(path), what, SystemReason(error)));
}

/** The file a path names after following links; the path itself for a new file. */
QString TargetOf(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    if (info.isSymLink())
        return info.symLinkTarget();
    return info.absoluteFilePath();
}

QString TemporaryPrefix(const QString &target)
{
    const QFileInfo info(target);
    return info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + info.fileName() + kMarker;
}

}  // namespace

PendingFile::PendingFile(QString path) : m_path(std::move(path)) {}

PendingFile::~PendingFile()
{
    Discard();
}

void PendingFile::Discard()
{
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

Outcome PendingFile::Prepare(const QByteArray &bytes, WriteStage written)
{
    Discard();
    const QString target = TargetOf(m_path);
    m_target = QFile::encodeName(target);
    QByteArray temporary = QFile::encodeName(TemporaryPrefix(target)) + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return Failed(m_path, QStringLiteral("no temporary file beside it"), errno);
    m_temporary = temporary;

    int error = 0;
    bool ok = true;
    struct stat existing {};
    if (::stat(m_target.constData(), &existing) == 0) {
        // The new file takes the old one's permissions and, where allowed, its owner.
        ::fchmod(fd, existing.st_mode & 07777);
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            // Not the owner: the file becomes ours, as any program's saved file would.
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    QString what;
    if (!WriteAllTo(fd, bytes, false, error)) {
        ok = false;
        what = QStringLiteral("writing");
    } else {
        m_written = written;
        ReachWriteStage(written, m_path);
        if (::fsync(fd) != 0) {
            ok = false;
            error = errno;
            what = QStringLiteral("writing to disk");
        }
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
        what = QStringLiteral("writing to disk");
    }
    if (!ok) {
        Discard();
        return Failed(m_path, what, error);
    }
    return Outcome::Success();
}

Outcome PendingFile::Commit()
{
    if (m_temporary.isEmpty())
        return Outcome::Failure(
            QStringLiteral("The file \"%1\" cannot be written: nothing was prepared.")
                .arg(QDir::toNativeSeparators(m_path)));
    // The stages of the rename are the image's own; a copy beside it (a restore point) has
    // only the stage of its bytes.
    const bool stages = m_written == WriteStage::TemporaryWritten;
    if (stages)
        ReachWriteStage(WriteStage::BeforeRename, m_path);
    if (::rename(m_temporary.constData(), m_target.constData()) != 0) {
        const int error = errno;
        Discard();
        return Failed(m_path, QStringLiteral("replacing it"), error);
    }
    m_temporary.clear();
    if (stages)
        ReachWriteStage(WriteStage::Renamed, m_path);
    // The rename itself reaches the disk with the folder.
    const QByteArray folder =
        QFile::encodeName(QFileInfo(QFile::decodeName(m_target)).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return Outcome::Success();
}

Outcome WriteFileAtomically(const QString &path, const QByteArray &bytes, WriteStage written)
{
    PendingFile file(path);
    if (Outcome prepared = file.Prepare(bytes, written); !prepared)
        return prepared;
    return file.Commit();
}

namespace {

/** Removes the files of \a dir whose names \a pattern matches and that are a minute old. */
int RemoveStaleMatching(const QDir &dir, const QRegularExpression &pattern)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int removed = 0;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!pattern.match(entry.fileName()).hasMatch() || entry.isSymLink())
            continue;
        if (entry.lastModified().toUTC().secsTo(now) < kStaleSeconds)
            continue;  // another editor may be writing it right now
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

}  // namespace

int RemoveStaleTemporaries(const QString &path)
{
    const QString prefix = TemporaryPrefix(TargetOf(path));
    const QFileInfo prefixInfo(prefix);
    return RemoveStaleMatching(
        QDir(prefixInfo.absolutePath()),
        QRegularExpression(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(prefixInfo.fileName()) + QStringLiteral("[A-Za-z0-9]{6}"))));
}

int RemoveStaleTemporariesIn(const QString &folder)
{
    static const QRegularExpression kAny(QRegularExpression::anchoredPattern(
        QStringLiteral("\\..+") + QRegularExpression::escape(kMarker) +
        QStringLiteral("[A-Za-z0-9]{6}")));
    return RemoveStaleMatching(QDir(folder), kAny);
}

QString SpecialFileKind(const QString &path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("a named pipe (FIFO)");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(info.st_mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(info.st_mode))
        return QStringLiteral("a block device");
    return {};
}

Outcome CheckNotSpecialFile(const QString &path)
{
    const QString kind = SpecialFileKind(path);
    if (kind.isEmpty())
        return Outcome::Success();
    return Outcome::Failure(QStringLiteral("The file \"%1\" is %2, not a regular file; nothing "
                                           "was read or written.")
                                .arg(QDir::toNativeSeparators(path), kind));
}

Outcome CheckReplaceable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Outcome::Success();
    // A file without any write permission is read-only for us too, even where the system would
    // let this user write it (root); so is a file the system would not let us write.
    constexpr QFileDevice::Permissions kAnyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!info.isWritable() || !(info.permissions() & kAnyWrite))
        return Outcome::Failure(QStringLiteral("The file \"%1\" is read-only; nothing was written.")
                                    .arg(QDir::toNativeSeparators(path)));
    return Outcome::Success();
}

bool WriteAllTo(int fd, const QByteArray &bytes, bool socket, int &error)
{
    const char *at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // A socket whose reader went away fails with EPIPE instead of ending the process.
        const ssize_t written = socket ? ::send(fd, at, std::size_t(left), MSG_NOSIGNAL)
                                       : ::write(fd, at, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

}  // namespace reshaper
