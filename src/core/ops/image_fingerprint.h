#pragma once

#include <QByteArray>
#include <QString>

namespace reshaper {

/**
 * What the program read from a file: its size, modification time and identity on disk (device
 * and inode: every atomic write makes a new file) and a hash of the bytes. Comparing it with the
 * file as it is now tells whether someone changed the file since.
 */
struct ImageFingerprint {
    qint64 Size = -1;
    /** Modification time, nanoseconds since the epoch. */
    qint64 ModifiedNs = 0;
    quint64 Device = 0;
    quint64 Inode = 0;
    /** SHA-256 of the bytes read; empty for no fingerprint. */
    QByteArray Hash;

    bool IsValid() const { return !Hash.isEmpty(); }
    bool operator==(const ImageFingerprint &) const = default;
};

/** The fingerprint of \a bytes, just read from the file at \a path (the file's data as it is now). */
ImageFingerprint FingerprintOf(const QString &path, const QByteArray &bytes);

/** Reads the file at \a path and fingerprints it; an invalid fingerprint when it can't be read. */
ImageFingerprint FingerprintFile(const QString &path);

enum class DiskMatch {
    Same,     ///< the file holds the bytes that were read
    Changed,  ///< another program wrote it since
    Missing,  ///< it is gone or can't be read
};

/**
 * Compares the file at \a path with \a read. Cheap when nothing changed (one stat): size, time
 * and identity equal count as the same file. When they differ, the file is read and its hash
 * decides, so that a file that was only touched, or written back with the same bytes, is Same.
 */
DiskMatch CompareWithDisk(const QString &path, const ImageFingerprint &read);

/** "\"NAME\" was changed on disk since it was read." */
QString ChangedOnDiskText(const QString &path);

}  // namespace reshaper
