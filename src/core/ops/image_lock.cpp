#include "core/ops/image_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace reshaper {

namespace {

/** The file a path names once links are followed; the path itself when there is none yet. */
QString TargetOf(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

}  // namespace

ImageLock::ImageLock() = default;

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

Outcome ImageLock::Acquire(const QString &path, int waitMs, bool *busy)
{
    Release();
    if (busy)
        *busy = false;
    auto lock = std::make_unique<QLockFile>(LockPathOf(path));
    // Only a holder that no longer runs makes a lock stale, however long a write takes.
    lock->setStaleLockTime(0);
    if (lock->tryLock(waitMs)) {
        m_lock = std::move(lock);
        return Outcome::Success();
    }
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, application;
        lock->getLockInfo(&pid, &host, &application);
        if (busy)
            *busy = true;
        return Outcome::Failure(BusyText(path, pid));
    }
    return Outcome::Failure(
        QStringLiteral("The file \"%1\" cannot be locked for writing: no lock file can be made "
                       "beside it; nothing was written.")
            .arg(QDir::toNativeSeparators(path)));
}

void ImageLock::Release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

bool ImageLock::IsHeld() const
{
    return m_lock && m_lock->isLocked();
}

QString BusyText(const QString &path, qint64 pid)
{
    return QStringLiteral("%1 is being written by another process (pid %2); nothing was written.")
        .arg(QDir::toNativeSeparators(path))
        .arg(pid);
}

}  // namespace reshaper
