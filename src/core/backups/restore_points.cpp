#include "core/backups/restore_points.h"

#include "core/common/atomic_file.h"
#include "core/common/file_identity.h"
#include "core/rom/rom_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace reshaper {

namespace {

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
    parts.Suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    parts.Base = info.fileName().left(info.fileName().size() - parts.Suffix.size());
    parts.Hash = QString::fromLatin1(
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    return parts;
}

QRegularExpression NamePattern(const NameParts &parts)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(parts.Base) + QStringLiteral("-(\\d{8}-\\d{6}-\\d{3})-") +
        parts.Hash + QRegularExpression::escape(parts.Suffix)));
}

QString NameFor(const NameParts &parts, const QDateTime &time)
{
    return parts.Base + QLatin1Char('-') + time.toUTC().toString(kTimeFormat) + QLatin1Char('-') +
           parts.Hash + parts.Suffix;
}

}  // namespace

QString DefaultBackupFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/reshaper/backups");
}

std::vector<RestorePoint> RestorePointStore::List(const QString &romPath) const
{
    const QRegularExpression pattern = NamePattern(PartsOf(romPath));
    std::vector<RestorePoint> points;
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
    if (rom.error() != QFileDevice::NoError)
        return NoRestorePoint(romPath,
                              QStringLiteral("The ROM cannot be read: %1.").arg(rom.errorString()));
    QString path;
    if (Outcome copied = Make(romPath, bytes, time, &path); !copied)
        return copied;
    if (made)
        *made = path;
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
    QDateTime when = time.toUTC();
    QString path = QDir(m_folder).filePath(NameFor(parts, when));
    while (QFileInfo::exists(path)) {
        when = when.addMSecs(1);
        path = QDir(m_folder).filePath(NameFor(parts, when));
    }
    RemoveStaleTemporaries(path);
    if (Outcome written = WriteFileAtomically(path, bytes); !written)
        return NoRestorePoint(romPath, written.Message);
    if (made)
        *made = path;
    return Outcome::Success();
}

void RestorePointStore::Prune(const QString &romPath, const QString &keep) const
{
    int kept = 0;
    for (const RestorePoint &point : List(romPath)) {
        if (kept < kRestorePointsKept || IsSameFile(point.Path, keep)) {
            ++kept;
            continue;
        }
        QFile::remove(point.Path);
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
    if (made)
        *made = saved;
    return Outcome::Success();
}

Outcome RestorePointStore::Find(const QString &romPath, const QString &text,
                                RestorePoint &point) const
{
    const std::vector<RestorePoint> points = List(romPath);
    bool isNumber = false;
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
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTimeUtc(); };
}

QString RestorePointKeeper::Key(const QString &romPath) const
{
    return CanonicalPath(romPath);
}

Outcome RestorePointKeeper::BeforeWrite(const QString &romPath)
{
    const QString key = Key(romPath);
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
    if (m_made.contains(key) && !fresh)
        return Outcome::Success();
    if (Outcome copied = m_store.Make(romPath, bytes, m_clock(), made); !copied)
        return copied;
    m_made.insert(key);
    return Outcome::Success();
}

bool RestorePointKeeper::Settle(const QString &romPath, const QString &made, bool written,
                                const QString &keep)
{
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
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString RestorePointSizeText(qint64 size)
{
    return QStringLiteral("%1 bytes").arg(QLocale(QLocale::English).toString(size));
}

QString RestoreTitle()
{
    return QStringLiteral("Restore a backup");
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
