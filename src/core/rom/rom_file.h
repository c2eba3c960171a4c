#pragma once

#include "core/common/outcome.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>

namespace reshaper {

/**
 * Byte access to one image file for the length of one operation. Open reads the file; Read
 * answers from that copy; Write collects changes; Commit puts them into the file atomically
 * (a temporary file beside it, then a rename), keeping the file's permissions. A crash or kill
 * during Commit leaves the file either as it was or as written; it is never half-written.
 */
class RomFile {
public:
    /** Reads the whole file. Fails on a missing, unreadable or empty file. */
    Outcome Open(const QString &path);

    /** An image held in memory only (for checks that write into a copy); Commit refuses it. */
    static RomFile FromBytes(const QByteArray &bytes)
    {
        RomFile rom;
        rom.m_data = bytes;
        return rom;
    }

    bool IsOpen() const { return m_open; }
    qint64 Size() const { return m_data.size(); }
    const QString &Path() const { return m_path; }

    /** Byte at \a offset (0..255), or -1 when the offset lies outside the file. */
    int Read(qint64 offset) const
    {
        return (offset >= 0 && offset < m_data.size()) ? std::uint8_t(m_data[offset]) : -1;
    }
    /** True when \a offset lies inside the file. */
    bool Contains(qint64 offset) const { return offset >= 0 && offset < m_data.size(); }

    /** Replaces one byte; the file is unchanged until Commit. A write outside the file makes Commit fail. */
    void Write(qint64 offset, std::uint8_t value);
    bool HasChanges() const { return m_changed || m_outside >= 0; }
    /** Why Commit will refuse the collected writes (one lies outside the file), or an empty text. */
    QString WriteRefusal() const;
    /** Replaces the whole file with \a bytes (a restore); the file is unchanged until Commit. */
    void Replace(const QByteArray &bytes);

    /** Writes the collected changes into the file. Nothing is written when it fails. */
    Outcome Commit();

    /** The bytes as they are with the collected writes applied. */
    const QByteArray &Bytes() const { return m_data; }

private:
    QString m_path;
    QByteArray m_data;
    bool m_open = false;
    bool m_changed = false;
    qint64 m_outside = -1;
};

}  // namespace reshaper
