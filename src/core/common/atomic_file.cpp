#include "core/common/atomic_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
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

bool WriteAll(int fd, const QByteArray &bytes, int &error)
{
    const char *at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, std::size_t(left));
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

}  // namespace

Outcome WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QString target = TargetOf(path);
    QByteArray temporary = QFile::encodeName(TemporaryPrefix(target)) + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return Failed(path, QStringLiteral("no temporary file beside it"), errno);

    int error = 0;
    bool ok = true;
    struct stat existing {};
    const QByteArray targetName = QFile::encodeName(target);
    if (::stat(targetName.constData(), &existing) == 0) {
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
    if (!WriteAll(fd, bytes, error)) {
        ok = false;
        what = QStringLiteral("writing");
    } else if (::fsync(fd) != 0) {
        ok = false;
        error = errno;
        what = QStringLiteral("writing to disk");
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
        what = QStringLiteral("writing to disk");
    }
    if (ok && ::rename(temporary.constData(), targetName.constData()) != 0) {
        ok = false;
        error = errno;
        what = QStringLiteral("replacing it");
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return Failed(path, what, error);
    }
    // The rename itself reaches the disk with the folder.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return Outcome::Success();
}

int RemoveStaleTemporaries(const QString &path)
{
    const QString prefix = TemporaryPrefix(TargetOf(path));
    const QFileInfo prefixInfo(prefix);
    const QDir dir(prefixInfo.absolutePath());
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(prefixInfo.fileName()) + QStringLiteral("[A-Za-z0-9]{6}")));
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

}  // namespace reshaper
