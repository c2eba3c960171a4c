#pragma once

#include "core/common/outcome.h"
#include "core/settings/user_settings.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

namespace reshaper {

class RomFile;

/** How many restore points are kept per ROM; older ones go when a new one is made. */
inline constexpr int kRestorePointsKept = 20;

/** Days the restore points of a ROM that no longer exists are kept after the newest was made. */
inline constexpr int kOrphanDaysKept = 30;

/** The folder of restore points: $XDG_DATA_HOME/reshaper/backups (~/.local/share/...). */
QString DefaultBackupFolder();

/** A copy of a ROM file as it was at Time. */
struct RestorePoint {
    QString Path;
    QDateTime Time;  ///< UTC
    qint64 Size = 0;
};

/** The restore points of a ROM that is no longer where it was written (moved or deleted). */
struct OrphanedRestorePoints {
    /** Where the ROM was. */
    QString RomPath;
    /** Newest first. */
    std::vector<RestorePoint> Points;
};

/**
 * The restore points in one folder. Each is a copy of a ROM file named after the ROM and the time
 * it was made: "game-20240501-121314-123-1a2b3c4d.nes", the last part a short hash of the ROM's
 * path, so that ROMs of one name in different folders keep apart, and the ROM's extension last,
 * so that the copy opens as the same kind of image.
 */
class RestorePointStore {
public:
    /**
     * The store in \a folder whose restore points may take \a space bytes together; by default
     * (a negative \a space) what the settings file says (UserSettings::RestorePointSpace), read
     * when needed.
     */
    explicit RestorePointStore(QString folder = DefaultBackupFolder(), qint64 space = -1)
        : m_folder(std::move(folder)), m_space(space)
    {
    }

    const QString &Folder() const { return m_folder; }
    /** The room all restore points of the folder may take together, in bytes. */
    qint64 Space() const;

    /**
     * The restore points of ROMs that no longer exist where they were written, by the ROM's
     * former path (as each write records it beside its restore points, ".image-HASH"). Points
     * made before such a record was kept belong to no known ROM and are not listed.
     */
    std::vector<OrphanedRestorePoints> Orphans() const;

    /** The ROM's restore points, newest first. */
    std::vector<RestorePoint> List(const QString &romPath) const;

    /**
     * Copies the ROM file as it is into the folder, named for \a time, and removes the ROM's
     * oldest restore points beyond the last 20 (never \a keep). A failure (no room, no folder)
     * names the reason; nothing is removed then. \a made receives the new file's path.
     */
    Outcome Make(const QString &romPath, const QDateTime &time, QString *made = nullptr,
                 const QString &keep = {}) const;

    /**
     * Copies \a bytes, the ROM file as it was read, into the folder, named for \a time. Nothing
     * is removed: Prune does that once the write that asked for the copy has succeeded.
     */
    Outcome Make(const QString &romPath, const QByteArray &bytes, const QDateTime &time,
                 QString *made) const;

    /**
     * Removes what is no longer kept, oldest first: the ROM's restore points beyond the last 20;
     * those of ROMs that no longer exist once their newest is 30 days old; and then, while all
     * restore points of the folder take more than Space(), the oldest of any ROM. The ROM's
     * newest restore point always stays. With \a keep (a restore of that point), none of the
     * ROM's points go for the count, and \a keep and its older ones not for room either, so that
     * restoring one after another, in any order, never loses the next. Temporary files of
     * copies that a kill interrupted go as well.
     */
    void Prune(const QString &romPath, const QString &keep = {}) const;

    /**
     * Puts the restore point \a backupPath back into the ROM file atomically; the file as it was
     * becomes a restore point first (made for \a time), and a failure to make it stops the
     * restore. \a made receives that restore point's path.
     */
    Outcome Restore(const QString &romPath, const QString &backupPath, const QDateTime &time,
                    QString *made = nullptr) const;

    /**
     * The ROM's restore point that \a text names: its number in List (1 the newest), its file
     * name, or its path.
     */
    Outcome Find(const QString &romPath, const QString &text, RestorePoint &point) const;

private:
    QString m_folder;
    qint64 m_space = -1;
};

/**
 * The restore points of one run of the editor: before the first write to a ROM in this run the
 * file is copied into the store. Every write of the editor to a ROM goes through Commit.
 */
class RestorePointKeeper {
public:
    using Clock = std::function<QDateTime()>;
    explicit RestorePointKeeper(RestorePointStore store = RestorePointStore(), Clock clock = {});

    const RestorePointStore &Store() const { return m_store; }

    /**
     * Makes the run's restore point of the ROM at \a romPath unless it was made already. A
     * failure names the reason; the write that asked must not happen then.
     */
    Outcome BeforeWrite(const QString &romPath);

    /**
     * Makes the run's restore point of the ROM at \a romPath from \a bytes (the file as read)
     * unless it was made already; with \a fresh, every time. \a made receives the new restore
     * point's path, or an empty text when none was made. End the write with Settle.
     */
    Outcome BeforeWrite(const QString &romPath, const QByteArray &bytes, QString *made,
                        bool fresh = false);

    /**
     * Ends a write that BeforeWrite prepared. After a commit (\a written) the oldest restore
     * points beyond the last 20 go (never \a keep); after a failure the restore point \a made is
     * removed again, so a write that did not happen leaves none. False when it can't be removed.
     */
    bool Settle(const QString &romPath, const QString &made, bool written,
                const QString &keep = {});

    /** Commits \a rom's writes, after the run's restore point of its file when it has changes. */
    Outcome Commit(RomFile &rom);

    /** Restores \a backupPath into the ROM (the file as it was becomes a restore point). */
    Outcome Restore(const QString &romPath, const QString &backupPath, QString *made = nullptr);

private:
    QString Key(const QString &romPath) const;

    RestorePointStore m_store;
    Clock m_clock;
    QSet<QString> m_made;
};

/** "2024-05-01 14:13:14", local time, as the editor and the command-line tool show it. */
QString RestorePointTimeText(const QDateTime &time);
/** "262,160 bytes". */
QString RestorePointSizeText(qint64 size);

// The texts of "Restore a backup ...".
QString NoRestorePointsText(const QString &romPath);
QString RestoreListText(const QString &romPath);
QString RestoreQuestion(const QString &romPath, const RestorePoint &point);
QString RestoredText(const QString &romPath, const RestorePoint &point);

}  // namespace reshaper
