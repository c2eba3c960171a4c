/*
 * Keeps copies of ROM files in one folder, each named from the ROM's base name, a UTC time to the
 * millisecond, the first eight hex digits of the SHA-1 of its canonical path, and its extension,
 * beside a hidden ".image-HASH" record that holds that path. RestorePointStore finds its points
 * only by matching file names, and lists, makes, prunes, restores and looks them up.
 * RestorePointKeeper wraps a store for one run and remembers, by canonical path, which ROMs
 * already got a copy, so later writes skip it. The byte form of Make leaves pruning to Settle
 * after a successful write, while the reading form prunes at once. Restore first saves the current
 * file as a point, passing the restored point as keep so that Prune spares it and the older ones.
 */
#include "core/backups/restore_points.h"

#include "core/common/atomic_file.h"
#include "core/common/file_identity.h"
#include "core/rom/rom_file.h"
#include "core/settings/settings_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <map>
#include <set>

namespace reshaper {

namespace {

// Fixed-width UTC stamp, so name order follows time order, and the patterns' \d{8}-\d{6}-\d{3} fit
// it exactly; 12:13:14.123 on 1 May 2024 UTC gives "20240501-121314-123".
const QString kTimeFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");

QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

/** The ROM's path with links followed, or as given when it does not exist (any more). */
QString CanonicalPath(const QString &romPath)
{
    const QFileInfo info(romPath);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so a missing ROM still gets a
    // path, and with it a name and a hash, from its absolute path.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

/** The parts of a restore point's name that come from the ROM. */
struct NameParts {
    QString Base;    ///< the ROM's name without its extension
    QString Hash;    ///< eight hexadecimal digits of the ROM's path
    QString Suffix;  ///< ".nes", or empty
};

NameParts PartsOf(const QString &romPath)
{
    const QString path = CanonicalPath(romPath);
    const QFileInfo info(path);
    NameParts parts;
    // The suffix is taken after the last dot and keeps the dot: "a.b.nes" gives Base "a.b" and
    // Suffix ".nes", while "game" gives Base "game" and an empty Suffix.
    parts.Suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    parts.Base = info.fileName().left(info.fileName().size() - parts.Suffix.size());
    // toHex gives lowercase digits, which is why AnyNamePattern accepts only [0-9a-f]{8} for the
    // hash.
    parts.Hash = QString::fromLatin1(
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    return parts;
}

QRegularExpression NamePattern(const NameParts &parts)
{
    // Base and Suffix are escaped because file names may hold regex characters; the hash is plain
    // hex, and capture 1 is the time stamp.
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(parts.Base) + QStringLiteral("-(\\d{8}-\\d{6}-\\d{3})-") +
        parts.Hash + QRegularExpression::escape(parts.Suffix)));
}

QString NameFor(const NameParts &parts, const QDateTime &time)
{
    // Converting to UTC keeps names independent of the local zone and of daylight saving.
    return parts.Base + QLatin1Char('-') + time.toUTC().toString(kTimeFormat) + QLatin1Char('-') +
           parts.Hash + parts.Suffix;
}

/** Any restore point's name: the ROM's name, the time, the hash of its path, its extension. */
const QRegularExpression &AnyNamePattern()
{
    // The greedy (.*) still stops at the last "-stamp-hash" because the rest is anchored; capture
    // 2 is the time, 3 the hash, 4 the optional extension. Unlike NamePattern it matches the
    // points of every ROM.
    static const QRegularExpression kPattern(QRegularExpression::anchoredPattern(
        QStringLiteral("(.*)-(\\d{8}-\\d{6}-\\d{3})-([0-9a-f]{8})(\\.[^.]*)?")));
    return kPattern;
}

/** The record of the ROM whose path has \a hash: ".image-HASH", holding the path. */
QString RecordName(const QString &hash)
{
    // RecordName(QString()) gives the bare prefix that Records matches against.
    return QStringLiteral(".image-") + hash;
}

/** A restore point with the hash of its ROM's path. */
struct StoredPoint {
    RestorePoint Point;
    QString Hash;
};

/** Every restore point of the folder, oldest first. */
std::vector<StoredPoint> AllPoints(const QString &folder)
{
    std::vector<StoredPoint> points;
    // Without QDir::Hidden, names beginning with a dot are not listed on Unix; records carry no
    // time stamp and would not match anyway.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch match = AnyNamePattern().match(entry.fileName());
        if (!match.hasMatch())
            continue;
        // fromString reads the stamp without a zone; setTimeSpec then marks it as UTC without
        // shifting it. Stamps that are not real times, such as month 13, are skipped.
        QDateTime time = QDateTime::fromString(match.captured(2), kTimeFormat);
        if (!time.isValid())
            continue;
        time.setTimeSpec(Qt::UTC);
        points.push_back({{entry.absoluteFilePath(), time, entry.size()}, match.captured(3)});
    }
    // Oldest first, ties broken by path, so the room loop in Prune removes in a fixed order.
    std::sort(points.begin(), points.end(), [](const StoredPoint &a, const StoredPoint &b) {
        return a.Point.Time != b.Point.Time ? a.Point.Time < b.Point.Time
                                            : a.Point.Path < b.Point.Path;
    });
    return points;
}

/** The ROM paths the folder's records name, by the hash of the path. */
std::map<QString, QString> Records(const QString &folder)
{
    std::map<QString, QString> records;
    const QString prefix = RecordName(QString());
    // Hidden is needed because every record name starts with a dot; linked entries are ignored.
    const QStringList names = QDir(folder).entryList(
        {prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        const QString hash = name.mid(prefix.size());
        // Only ".image-" followed by exactly eight characters counts as a record.
        if (hash.size() != 8)
            continue;
        QFile file(QDir(folder).filePath(name));
        // Only files under 4096 bytes are read, and their whole content is taken as the UTF-8
        // path.
        if (file.size() < 4096 && file.open(QIODevice::ReadOnly))
            records[hash] = QString::fromUtf8(file.readAll());
    }
    return records;
}

}  // namespace

qint64 RestorePointStore::Space() const
{
    // A negative value means that no space was given, so the settings file is read again on every
    // call.
    if (m_space < 0) {
        SettingsFile settings(SettingsFile::DefaultPath());
        settings.Load();
        return ReadUserSettings(settings).RestorePointSpace;
    }
    return m_space;
}

std::vector<OrphanedRestorePoints> RestorePointStore::Orphans() const
{
    std::map<QString, OrphanedRestorePoints> byHash;
    // Only records whose path is set and no longer exists start an entry; ROMs that still exist
    // are not orphans.
    for (const auto &[hash, romPath] : Records(m_folder))
        if (!romPath.isEmpty() && !QFileInfo::exists(romPath))
            byHash[hash].RomPath = romPath;
    const std::vector<StoredPoint> all = AllPoints(m_folder);
    // Walking newest first leaves each orphan's Points newest first, which Prune relies on when it
    // reads front().
    for (auto point = all.rbegin(); point != all.rend(); ++point)
        if (const auto found = byHash.find(point->Hash); found != byHash.end())
            found->second.Points.push_back(point->Point);
    std::vector<OrphanedRestorePoints> orphans;
    // Records left with no point are dropped, and the rest are sorted by former path.
    for (auto &[hash, orphan] : byHash)
        if (!orphan.Points.empty())
            orphans.push_back(std::move(orphan));
    std::sort(orphans.begin(), orphans.end(),
              [](const OrphanedRestorePoints &a, const OrphanedRestorePoints &b) {
                  return a.RomPath < b.RomPath;
              });
    return orphans;
}

QString DefaultBackupFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Used when Qt reports no writable data location.
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/reshaper/backups");
}

std::vector<RestorePoint> RestorePointStore::List(const QString &romPath) const
{
    const QRegularExpression pattern = NamePattern(PartsOf(romPath));
    std::vector<RestorePoint> points;
    // Hidden is included here, unlike in AllPoints.
    const QFileInfoList entries = QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch match = pattern.match(entry.fileName());
        if (!match.hasMatch())
            continue;
        QDateTime time = QDateTime::fromString(match.captured(1), kTimeFormat);
        if (!time.isValid())
            continue;
        time.setTimeSpec(Qt::UTC);
        points.push_back({entry.absoluteFilePath(), time, entry.size()});
    }
    // Newest first, ties by path in descending order; Find's numbers count in this order, 1 being
    // the newest.
    std::sort(points.begin(), points.end(), [](const RestorePoint &a, const RestorePoint &b) {
        return a.Time != b.Time ? a.Time > b.Time : a.Path > b.Path;
    });
    return points;
}

namespace {

Outcome NoRestorePoint(const QString &romPath, const QString &reason)
{
    return Outcome::Failure(QStringLiteral("No restore point of \"%1\" could be made, so nothing "
                                           "was written to it. %2")
                                .arg(Shown(romPath), reason));
}

}  // namespace

Outcome RestorePointStore::Make(const QString &romPath, const QDateTime &time, QString *made,
                                const QString &keep) const
{
    QFile rom(romPath);
    if (!rom.open(QIODevice::ReadOnly))
        return NoRestorePoint(romPath,
                              QStringLiteral("The ROM cannot be read: %1.").arg(rom.errorString()));
    const QByteArray bytes = rom.readAll();
    // The error is checked after readAll as well, so a read that fails partway does not become a
    // restore point.
    if (rom.error() != QFileDevice::NoError)
        return NoRestorePoint(romPath,
                              QStringLiteral("The ROM cannot be read: %1.").arg(rom.errorString()));
    QString path;
    if (Outcome copied = Make(romPath, bytes, time, &path); !copied)
        return copied;
    if (made)
        *made = path;
    // Pruning happens only after the copy succeeded, so a failure removes nothing.
    Prune(romPath, keep);
    return Outcome::Success();
}

Outcome RestorePointStore::Make(const QString &romPath, const QByteArray &bytes,
                                const QDateTime &time, QString *made) const
{
    if (!QDir().mkpath(m_folder))
        return NoRestorePoint(
            romPath, QStringLiteral("The folder \"%1\" cannot be made.").arg(Shown(m_folder)));
    // Two restore points of one millisecond get the next free name.
    const NameParts parts = PartsOf(romPath);
    // Each clash adds 1 ms: a second point stamped -123 is named -124, and its listed time is that
    // of the name.
    QDateTime when = time.toUTC();
    QString path = QDir(m_folder).filePath(NameFor(parts, when));
    while (QFileInfo::exists(path)) {
        when = when.addMSecs(1);
        path = QDir(m_folder).filePath(NameFor(parts, when));
    }
    // Copies that a kill interrupted (of any ROM) go once they are stale.
    RemoveStaleTemporariesIn(m_folder);
    if (Outcome written = WriteFileAtomically(path, bytes, WriteStage::RestorePointWritten);
        !written)
        return NoRestorePoint(romPath, written.Message);
    // Where the ROM is, so that its points can be told apart once it is gone. A record that
    // can't be written only keeps the points from being listed as a gone ROM's.
    const QString record = QDir(m_folder).filePath(RecordName(parts.Hash));
    const QByteArray where = CanonicalPath(romPath).toUtf8();
    QFile existing(record);
    // The record is rewritten only when it is missing or names another path; the result of that
    // write is ignored.
    if (!existing.open(QIODevice::ReadOnly) || existing.readAll() != where)
        WriteFileAtomically(record, where, WriteStage::RestorePointWritten);
    if (made)
        *made = path;
    return Outcome::Success();
}

void RestorePointStore::Prune(const QString &romPath, const QString &keep) const
{
    RemoveStaleTemporariesIn(m_folder);
    // The ROM's own: the last 20; a restore removes none of them, so that restoring one after
    // another, in any order, never loses the next. Its newest, and in a restore the restored
    // point and all older ones, are not removed for room either.
    const std::vector<RestorePoint> own = List(romPath);
    // keptFrom becomes the time of the kept point when it is one of this ROM's own, matched by
    // path or by IsSameFile.
    QDateTime keptFrom;
    for (const RestorePoint &point : own)
        if (!keep.isEmpty() && (point.Path == keep || IsSameFile(point.Path, keep)))
            keptFrom = point.Time;
    const bool restoring = keptFrom.isValid();
    std::set<QString> untouchable;
    // Index 0, the newest, always becomes untouchable. When not restoring, indexes 20 and beyond
    // go: with 22 points the two oldest, 20 and 21, are removed.
    for (std::size_t i = 0; i < own.size(); ++i) {
        const RestorePoint &point = own[i];
        if (i == 0 || (restoring && point.Time <= keptFrom))
            untouchable.insert(point.Path);
        if (i < std::size_t(kRestorePointsKept) || restoring)
            continue;
        QFile::remove(point.Path);
    }

    // A ROM that is gone: its points, and its record, once the newest is old enough.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const OrphanedRestorePoints &orphan : Orphans()) {
        // front() is the newest point, and daysTo counts whole days: a newest point 29 days old
        // keeps all of that ROM's points.
        if (orphan.Points.front().Time.daysTo(now) < kOrphanDaysKept)
            continue;
        for (const RestorePoint &point : orphan.Points)
            QFile::remove(point.Path);
    }
    // Read after the removals above, so the room count sees only the files that are still there.
    const std::vector<StoredPoint> all = AllPoints(m_folder);
    std::set<QString> hashes;
    for (const StoredPoint &point : all)
        hashes.insert(point.Hash);
    // A record whose hash no longer has any point is removed.
    for (const auto &[hash, path] : Records(m_folder))
        if (!hashes.count(hash))
            QFile::remove(QDir(m_folder).filePath(RecordName(hash)));

    // The room of all ROMs' points together, oldest first.
    qint64 total = 0;
    for (const StoredPoint &point : all)
        total += point.Point.Size;
    const qint64 space = Space();
    // Oldest first until the total fits. untouchable holds only this ROM's points, and a removal
    // that fails leaves the total as it was, so the loop moves on. With space 1,000,000 and three
    // points of 400,000, the total of 1,200,000 drops to 800,000 after the oldest is removed.
    for (const StoredPoint &point : all) {
        if (total <= space)
            break;
        if (untouchable.count(point.Point.Path))
            continue;
        if (QFile::remove(point.Point.Path))
            total -= point.Point.Size;
    }
}

Outcome RestorePointStore::Restore(const QString &romPath, const QString &backupPath,
                                   const QDateTime &time, QString *made) const
{
    QFile backup(backupPath);
    if (!backup.open(QIODevice::ReadOnly))
        return Outcome::Failure(QStringLiteral("The restore point \"%1\" cannot be read: %2")
                                    .arg(Shown(backupPath), backup.errorString()));
    const QByteArray bytes = backup.readAll();
    // An empty restore point is refused as unreadable, so a ROM is never replaced with nothing.
    if (backup.error() != QFileDevice::NoError || bytes.isEmpty())
        return Outcome::Failure(QStringLiteral("The restore point \"%1\" cannot be read: %2")
                                    .arg(Shown(backupPath), bytes.isEmpty()
                                                                ? QStringLiteral("it is empty.")
                                                                : backup.errorString()));
    // A file the user can't write is never replaced, and gets no restore point either.
    if (Outcome writable = CheckReplaceable(romPath); !writable)
        return writable;
    // The file as it is now can be had back the same way.
    QString saved;
    // Only an existing file gets a point. backupPath is passed as keep, so Prune spares the
    // restored point and every older one.
    if (QFileInfo::exists(romPath))
        if (Outcome copied = Make(romPath, time, &saved, backupPath); !copied)
            return copied;
    if (Outcome written = WriteFileAtomically(romPath, bytes); !written) {
        // The restore did not happen: its restore point goes, or the message says where it is.
        if (!saved.isEmpty() && !QFile::remove(saved))
            written.Message += QStringLiteral(" The restore point made before it stays: \"%1\".")
                                   .arg(Shown(saved));
        return written;
    }
    // made stays empty when no ROM file existed before the restore.
    if (made)
        *made = saved;
    return Outcome::Success();
}

Outcome RestorePointStore::Find(const QString &romPath, const QString &text,
                                RestorePoint &point) const
{
    const std::vector<RestorePoint> points = List(romPath);
    bool isNumber = false;
    // text.toInt fails for names and paths; "0" or a number beyond the list matches no index, and
    // the loop then tries file name and path.
    const int number = text.toInt(&isNumber);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RestorePoint &candidate = points[i];
        if ((isNumber && number == int(i) + 1) || QFileInfo(candidate.Path).fileName() == text ||
            IsSameFile(candidate.Path, text)) {
            point = candidate;
            return Outcome::Success();
        }
    }
    return Outcome::Failure(QStringLiteral("\"%1\" is not one of the %2 restore points of \"%3\".")
                                .arg(text)
                                .arg(points.size())
                                .arg(Shown(romPath)));
}

RestorePointKeeper::RestorePointKeeper(RestorePointStore store, Clock clock)
    : m_store(std::move(store)), m_clock(std::move(clock))
{
    // Without a given clock, the current UTC time is used.
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTimeUtc(); };
}

QString RestorePointKeeper::Key(const QString &romPath) const
{
    // The canonical path lets different spellings or links to one ROM share one entry in m_made.
    return CanonicalPath(romPath);
}

Outcome RestorePointKeeper::BeforeWrite(const QString &romPath)
{
    const QString key = Key(romPath);
    // Only one restore point per ROM per run.
    if (m_made.contains(key))
        return Outcome::Success();
    if (Outcome made = m_store.Make(romPath, m_clock()); !made)
        return made;
    m_made.insert(key);
    return Outcome::Success();
}

Outcome RestorePointKeeper::BeforeWrite(const QString &romPath, const QByteArray &bytes,
                                        QString *made, bool fresh)
{
    if (made)
        made->clear();
    const QString key = Key(romPath);
    // fresh forces a new copy even when this run already made one.
    if (m_made.contains(key) && !fresh)
        return Outcome::Success();
    if (Outcome copied = m_store.Make(romPath, bytes, m_clock(), made); !copied)
        return copied;
    // The key is added only after the copy succeeded, so a failure makes the next write try again.
    m_made.insert(key);
    return Outcome::Success();
}

bool RestorePointKeeper::Settle(const QString &romPath, const QString &made, bool written,
                                const QString &keep)
{
    // An empty made means BeforeWrite copied nothing, so there is nothing to prune or remove.
    if (made.isEmpty())
        return true;
    if (written) {
        m_store.Prune(romPath, keep);
        return true;
    }
    // The write did not happen: the next one copies the file again.
    m_made.remove(Key(romPath));
    return QFile::remove(made) || !QFileInfo::exists(made);
}

Outcome RestorePointKeeper::Commit(RomFile &rom)
{
    // A closed ROM, or one without changes, is committed with no restore point.
    if (rom.IsOpen() && rom.HasChanges())
        if (Outcome ready = BeforeWrite(rom.Path()); !ready)
            return ready;
    return rom.Commit();
}

Outcome RestorePointKeeper::Restore(const QString &romPath, const QString &backupPath,
                                    QString *made)
{
    if (Outcome restored = m_store.Restore(romPath, backupPath, m_clock(), made); !restored)
        return restored;
    // The file as it was is a restore point now: later writes of this run need none.
    m_made.insert(Key(romPath));
    return Outcome::Success();
}

QString RestorePointTimeText(const QDateTime &time)
{
    // Times are stored in UTC and shown in local time.
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString RestorePointSizeText(qint64 size)
{
    // The English locale gives comma grouping: 262160 becomes "262,160 bytes".
    return QStringLiteral("%1 bytes").arg(QLocale(QLocale::English).toString(size));
}

QString NoRestorePointsText(const QString &romPath)
{
    return QStringLiteral("There is no restore point of \"%1\" yet. The editor makes one before "
                          "its first write to a ROM in each run.")
        .arg(QFileInfo(romPath).fileName());
}

QString RestoreListText(const QString &romPath)
{
    return QStringLiteral("Restore points of \"%1\", newest first. The editor makes one before "
                          "its first write to the ROM in each run and keeps the last %2.")
        .arg(QFileInfo(romPath).fileName())
        .arg(kRestorePointsKept);
}

QString RestoreQuestion(const QString &romPath, const RestorePoint &point)
{
    return QStringLiteral("Replace \"%1\" with the restore point of %2 (%3)?\n\nThe file as it "
                          "is now becomes a restore point itself.")
        .arg(QFileInfo(romPath).fileName(), RestorePointTimeText(point.Time),
             RestorePointSizeText(point.Size));
}

QString RestoredText(const QString &romPath, const RestorePoint &point)
{
    return QStringLiteral("\"%1\" holds the restore point of %2 again.")
        .arg(QFileInfo(romPath).fileName(), RestorePointTimeText(point.Time));
}

}  // namespace reshaper
