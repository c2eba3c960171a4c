#include "core/ops/image_lock.h"

#include "core/common/write_stage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reshaper {

namespace {

/** The file a path names once links are followed; the path itself when there is none yet. */
QString TargetOf(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/** What a lock path holds when it is no regular file, for the refusal. */
QString KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe (FIFO)");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
}

/** "PID\nreshaper\nHOST\n": who holds the lock, for a second writer's message. */
QByteArray LockContent()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + "\nreshaper\n" +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

/** The pid a lock file names; 0 when it names none. */
qint64 PidIn(int fd)
{
    char buffer[64] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0)
        return 0;
    return QByteArray(buffer, int(n)).split('\n').value(0).trimmed().toLongLong();
}

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool WriteAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

/**
 * Removes the half-made lock files beside \a lockName that a kill left (".NAME.reshaper-lock-
 * XXXXXX"): one whose maker still runs holds its system lock and stays.
 */
void RemoveDeadLockTemporaries(const QByteArray &lockName)
{
    const QFileInfo lock(QFile::decodeName(lockName));
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(lock.fileName()) + QStringLiteral("-[A-Za-z0-9]{6}")));
    const QFileInfoList entries = QDir(lock.absolutePath())
                                      .entryInfoList(QDir::Files | QDir::Hidden | QDir::System |
                                                     QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (!pattern.match(entry.fileName()).hasMatch())
            continue;
        const QByteArray name = QFile::encodeName(entry.absoluteFilePath());
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(name.constData());
        ::close(fd);
    }
}

}  // namespace

ImageLock::~ImageLock()
{
    Release();
}

QString ImageLock::LockPathOf(const QString &path)
{
    const QFileInfo target(TargetOf(path));
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() +
           QStringLiteral(".reshaper-lock");
}

ImageLock::Attempt ImageLock::PutOwnLock(const QString &path, bool replace, QString &message)
{
    QByteArray temporary = m_lockName + "-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        message = QStringLiteral("no lock file can be made beside it (%1)").arg(SystemReason(errno));
        return Attempt::Failed;
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    // Other users who write the folder can read it, and so tell a live holder from a left file.
    ::fchmod(fd, 0644);
    // Held from before its content is written: a second writer that finds it (while it is
    // still a temporary, or once it is in place) sees a live holder. A file system without
    // such locks has only the pid inside to go by.
    ::flock(fd, LOCK_EX | LOCK_NB);
    if (!WriteAll(fd, LockContent())) {
        message = QStringLiteral("no lock file can be made beside it (%1)").arg(SystemReason(errno));
        ::unlink(temporary.constData());
        ::close(fd);
        return Attempt::Failed;
    }
    ReachWriteStage(WriteStage::LockWritten, path);
    // A new lock takes its name only if no other writer's did meanwhile (link never replaces);
    // one that takes over a left lock replaces it in one step.
    const int placed = replace ? ::rename(temporary.constData(), m_lockName.constData())
                               : ::link(temporary.constData(), m_lockName.constData());
    const int error = errno;
    if (placed != 0 || !replace)
        ::unlink(temporary.constData());
    if (placed != 0 && !replace &&
        (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS)) {
        // A file system without hard links (FAT): the lock is made in its place. A kill before
        // its content is in leaves an empty file, which nobody holds and the next writer takes.
        ::close(fd);
        const int inPlace =
            ::open(m_lockName.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (inPlace < 0) {
            if (errno == EEXIST)
                return Attempt::Again;
            message =
                QStringLiteral("no lock file can be made beside it (%1)").arg(SystemReason(errno));
            return Attempt::Failed;
        }
        ::flock(inPlace, LOCK_EX | LOCK_NB);
        WriteAll(inPlace, LockContent());
        m_fd = inPlace;
        return Attempt::Held;
    }
    if (placed != 0) {
        ::close(fd);
        if (!replace && error == EEXIST)
            return Attempt::Again;
        message = QStringLiteral("no lock file can be made beside it (%1)").arg(SystemReason(error));
        return Attempt::Failed;
    }
    m_fd = fd;
    return Attempt::Held;
}

ImageLock::Attempt ImageLock::TryOnce(const QString &path, qint64 &holder, QString &message)
{
    struct stat there {};
    if (::lstat(m_lockName.constData(), &there) != 0) {
        if (errno != ENOENT) {
            message = SystemReason(errno);
            return Attempt::Failed;
        }
        return PutOwnLock(path, false, message);
    }
    if (!S_ISREG(there.st_mode)) {
        message = QStringLiteral("The lock file \"%1\" of %2 is %3, not a regular file; nothing "
                                 "was written. Remove it and write again.")
                      .arg(Shown(QFile::decodeName(m_lockName)), Shown(path),
                           KindOf(there.st_mode));
        return Attempt::Failed;
    }
    const int fd = ::open(m_lockName.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return Attempt::Again;  // its holder let it go just now
        // A lock this user can't even read was made by no writer of this user: taken over.
        return PutOwnLock(path, true, message);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        holder = PidIn(fd);
        // Without the system's locks (some network file systems), a lock is live while the
        // process it names runs.
        const bool live = error == EWOULDBLOCK ||
                          (holder > 0 && (::kill(pid_t(holder), 0) == 0 || errno == EPERM));
        if (live) {
            ::close(fd);
            return Attempt::Busy;
        }
    }
    // Nobody holds it: its writer ended (a kill, a crash) whatever it left in it. Unless it was
    // let go and removed meanwhile, a new lock replaces it while this one is held, so that no
    // third writer can take it in between.
    struct stat locked {};
    const bool stillThere = ::fstat(fd, &locked) == 0 &&
                            ::lstat(m_lockName.constData(), &there) == 0 && SameFile(locked, there);
    const Attempt attempt = stillThere ? PutOwnLock(path, true, message) : Attempt::Again;
    ::close(fd);
    return attempt;
}

Outcome ImageLock::Acquire(const QString &path, int waitMs, bool *busy)
{
    Release();
    if (busy)
        *busy = false;
    m_lockName = QFile::encodeName(LockPathOf(path));
    const QDeadlineTimer deadline(std::max(waitMs, 0));
    for (;;) {
        qint64 holder = 0;
        QString message;
        switch (TryOnce(path, holder, message)) {
        case Attempt::Held:
            RemoveDeadLockTemporaries(m_lockName);
            return Outcome::Success();
        case Attempt::Again: continue;
        case Attempt::Failed:
            if (message.startsWith(QLatin1String("The lock file")))
                return Outcome::Failure(message);
            return Outcome::Failure(
                QStringLiteral("The file \"%1\" cannot be locked for writing: %2; nothing was "
                               "written.")
                    .arg(Shown(path), message));
        case Attempt::Busy:
            if (deadline.hasExpired()) {
                if (busy)
                    *busy = true;
                return Outcome::Failure(BusyText(path, holder));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            break;
        }
    }
}

void ImageLock::Release()
{
    if (m_fd < 0)
        return;
    // The file goes while it is still held: a writer that opened it meanwhile finds it removed
    // once it gets it, and starts again.
    struct stat mine {}, there {};
    if (::fstat(m_fd, &mine) == 0 && ::lstat(m_lockName.constData(), &there) == 0 &&
        SameFile(mine, there))
        ::unlink(m_lockName.constData());
    ::close(m_fd);
    m_fd = -1;
}

QString BusyText(const QString &path, qint64 pid)
{
    return QStringLiteral("%1 is being written by another process (pid %2); nothing was written.")
        .arg(QDir::toNativeSeparators(path))
        .arg(pid);
}

}  // namespace reshaper
