/*
 * Records what was read from an image file and later compares that record with the file on disk.
 * The record holds the file's stat size, nanosecond modification time, device and inode, plus a
 * SHA-256 of the bytes. CompareWithDisk costs one stat when nothing moved, and reads and hashes
 * the file only when the size matches but the time or identity differs.
 */
#include "core/ops/image_fingerprint.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace reshaper {

namespace {

/** Size, time and identity of the file at \a path as it is now; false when it has none. */
bool StatOf(const QString &path, ImageFingerprint &fingerprint)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    fingerprint.Size = qint64(info.st_size);
    // Seconds and nanoseconds fold into one count: 2 s and 5 ns give 2,000,000,005.
    fingerprint.ModifiedNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    fingerprint.Device = quint64(info.st_dev);
    fingerprint.Inode = quint64(info.st_ino);
    return true;
}

QByteArray HashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

}  // namespace

ImageFingerprint FingerprintOf(const QString &path, const QByteArray &bytes)
{
    ImageFingerprint fingerprint;
    // A failed stat is ignored: time, device and inode stay zero, yet the fingerprint is valid
    // because the hash is always set.
    StatOf(path, fingerprint);
    // The size of what was read, whatever the file says now.
    fingerprint.Size = bytes.size();
    fingerprint.Hash = HashOf(bytes);
    return fingerprint;
}

ImageFingerprint FingerprintFile(const QString &path)
{
    QFile file(path);
    // An open or read error gives the default fingerprint, whose empty hash makes it invalid.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    return FingerprintOf(path, bytes);
}

DiskMatch CompareWithDisk(const QString &path, const ImageFingerprint &read)
{
    ImageFingerprint now;
    if (!StatOf(path, now) || QFileInfo(path).isDir())
        return DiskMatch::Missing;
    if (now.Size == read.Size && now.ModifiedNs == read.ModifiedNs && now.Device == read.Device &&
        now.Inode == read.Inode)
        return DiskMatch::Same;
    // A different size proves a change without reading the file.
    if (now.Size != read.Size)
        return DiskMatch::Changed;
    const ImageFingerprint bytes = FingerprintFile(path);
    // A file that passes stat but can't be read counts as Missing, not Changed.
    if (!bytes.IsValid())
        return DiskMatch::Missing;
    return bytes.Hash == read.Hash ? DiskMatch::Same : DiskMatch::Changed;
}

QString ChangedOnDiskText(const QString &path)
{
    return QStringLiteral("\"%1\" was changed on disk since it was read.")
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace reshaper
