/*
 * Loads an image file into memory, collects byte writes against that copy and commits them to disk
 * in one atomic write. Open clears all state first, so a failed open leaves a closed, empty file.
 * Write tracks whether any byte really changed and the first out-of-range offset, and Commit
 * checks both before touching the disk.
 */
#include "core/rom/rom_file.h"

#include "core/common/atomic_file.h"
#include "core/common/hex.h"

#include <QFile>
#include <QFileInfo>

namespace reshaper {

Outcome RomFile::Open(const QString &path)
{
    m_path = path;
    m_open = false;
    m_changed = false;
    m_outside = -1;
    m_data.clear();
    QFile file(path);
    if (!file.exists())
        return Outcome::Failure(QStringLiteral("The file \"%1\" does not exist.").arg(path));
    if (QFileInfo(path).isDir())
        return Outcome::Failure(QStringLiteral("\"%1\" is a folder, not a ROM image.").arg(path));
    // Opening a pipe would wait for a writer, with no word to the user.
    if (const QString kind = SpecialFileKind(path); !kind.isEmpty())
        return Outcome::Failure(
            QStringLiteral("\"%1\" is %2, not a ROM image.").arg(path, kind));
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::Failure(
            QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, file.errorString()));
    m_data = file.readAll();
    // readAll hands back whatever it got before an error, so the device error is checked
    // separately.
    if (file.error() != QFileDevice::NoError)
        return Outcome::Failure(
            QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, file.errorString()));
    if (m_data.isEmpty())
        return Outcome::Failure(QStringLiteral("The file \"%1\" is empty.").arg(path));
    m_open = true;
    return Outcome::Success();
}

void RomFile::Write(qint64 offset, std::uint8_t value)
{
    if (!Contains(offset)) {
        // Only the first out-of-range offset is kept, for the refusal message; the byte itself is
        // dropped.
        if (m_outside < 0)
            m_outside = offset;
        return;
    }
    // Writing a byte's current value leaves m_changed false, so Commit stays a no-op.
    if (std::uint8_t(m_data[offset]) != value) {
        m_data[offset] = char(value);
        m_changed = true;
    }
}

void RomFile::Replace(const QByteArray &bytes)
{
    if (bytes != m_data) {
        m_data = bytes;
        m_changed = true;
    }
}

QString RomFile::WriteRefusal() const
{
    if (m_outside < 0)
        return {};
    return QStringLiteral("A write at offset %1 lies beyond the end of the file; nothing was "
                          "written.")
        .arg(HexOffset(m_outside));
}

Outcome RomFile::Commit()
{
    if (!m_open)
        return Outcome::Failure(QStringLiteral("No ROM image is open."));
    if (const QString refusal = WriteRefusal(); !refusal.isEmpty())
        return Outcome::Failure(refusal);
    // With nothing changed there is no disk access at all, not even the existence and permission
    // checks below.
    if (!m_changed)
        return Outcome::Success();
    const QFileInfo info(m_path);
    if (!info.exists())
        return Outcome::Failure(
            QStringLiteral("The file \"%1\" has vanished; nothing was written.").arg(m_path));
    // A file without any write permission is read-only for us too, even where the system would
    // let this user write it.
    constexpr QFileDevice::Permissions kAnyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!info.isWritable() || !(info.permissions() & kAnyWrite))
        return Outcome::Failure(
            QStringLiteral("The file \"%1\" is read-only; nothing was written.").arg(m_path));
    if (Outcome written = WriteFileAtomically(m_path, m_data); !written)
        return written;
    // m_changed is cleared only after a successful write, so a failed Commit can be retried with
    // the same changes.
    m_changed = false;
    return Outcome::Success();
}

}  // namespace reshaper
