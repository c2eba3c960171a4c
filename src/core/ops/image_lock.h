#pragma once

#include "core/common/outcome.h"

#include <QString>

#include <memory>

class QLockFile;

namespace reshaper {

/** How long a second writer of one image waits for the first before it gives up. */
inline constexpr int kImageLockWaitMs = 2000;

/**
 * The exclusive right to write one image: a lock file beside it, ".NAME.reshaper-lock", held
 * for a whole read-check-write so that two writers never both read the old bytes. A lock left
 * by a process that no longer runs is taken over; a live holder is waited for, then refused.
 */
class ImageLock {
public:
    ImageLock();
    ~ImageLock();
    ImageLock(const ImageLock &) = delete;
    ImageLock &operator=(const ImageLock &) = delete;

    /**
     * Takes the lock of the image at \a path (links followed), waiting up to \a waitMs for
     * another holder. A refusal names the holder: "NAME is being written by another process
     * (pid N)". \a busy (optional) tells a refusal for a holder from other failures.
     */
    Outcome Acquire(const QString &path, int waitMs = kImageLockWaitMs, bool *busy = nullptr);
    /** Gives the lock up; the destructor does it too. */
    void Release();
    bool IsHeld() const;

    /** The lock file of the image at \a path. */
    static QString LockPathOf(const QString &path);

private:
    std::unique_ptr<QLockFile> m_lock;
};

/** "NAME is being written by another process (pid N); nothing was written." */
QString BusyText(const QString &path, qint64 pid);

}  // namespace reshaper
