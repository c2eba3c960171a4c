#pragma once

#include "core/common/outcome.h"

#include <QByteArray>
#include <QString>

namespace reshaper {

/** How long a second writer of one image waits for the first before it gives up. */
inline constexpr int kImageLockWaitMs = 2000;

/**
 * The exclusive right to write one image: a lock file beside it, ".NAME.reshaper-lock", held
 * for a whole read-check-write so that two writers never both read the old bytes.
 *
 * The holder keeps the system's lock (flock) on the file it made, so a holder that ends in any
 * way, a kill included, lets the lock go at once: whatever file it leaves (empty, unreadable,
 * of a process that no longer runs) is taken over, by putting a new lock file in its place in
 * one rename. A new lock file gets its content before it takes its name (written beside it as
 * ".NAME.reshaper-lock-XXXXXX", then linked), so no kill leaves an empty one. A live holder is
 * waited for, then refused; a lock path that is no regular file (a folder, a link) is refused.
 */
class ImageLock {
public:
    ImageLock() = default;
    ~ImageLock();
    ImageLock(const ImageLock &) = delete;
    ImageLock &operator=(const ImageLock &) = delete;

    /**
     * Takes the lock of the image at \a path (links followed), waiting up to \a waitMs for
     * another holder. A refusal names the holder: "NAME is being written by another process
     * (pid N)". \a busy (optional) tells a refusal for a holder from other failures.
     */
    Outcome Acquire(const QString &path, int waitMs = kImageLockWaitMs, bool *busy = nullptr);
    /** Gives the lock up (its file goes); the destructor does it too. */
    void Release();

    /** The lock file of the image at \a path. */
    static QString LockPathOf(const QString &path);

private:
    enum class Attempt { Held, Busy, Again, Failed };
    Attempt TryOnce(const QString &path, qint64 &holder, QString &message);
    Attempt PutOwnLock(const QString &path, bool replace, QString &message);

    int m_fd = -1;
    QByteArray m_lockName;
};

/** "NAME is being written by another process (pid N); nothing was written." */
QString BusyText(const QString &path, qint64 pid);

}  // namespace reshaper
