/*
 * Makes and applies BPS patches: "BPS1", three variable-length numbers for the source, target and
 * metadata sizes, the metadata, a stream of actions, then the CRC32 of the source, of the target
 * and of the patch. MakeBpsPatch compares target and source at the same offsets and emits source
 * reads, runs copied from the output, and literal bytes. ApplyBpsPatch checks the patch's own
 * checksum, the source's checksum and size and the target's size limit, then replays each action
 * into a buffer of the promised size, checking every bound. PatchReader keeps every read before
 * the footer, and the result is given out only once its checksum matches.
 */
#include "core/patches/bps_patch.h"

#include "core/patches/crc32.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace reshaper {

namespace {

const QByteArray kHeader = QByteArrayLiteral("BPS1");
// The footer is three four-byte checksums.
constexpr qint64 kFooterSize = 12;
/** Unchanged bytes this many in a row are read from the source. */
constexpr qint64 kSourceReadMinimum = 4;
/** A run of one value this long is copied from the output. */
constexpr qint64 kRunMinimum = 4;

QString Bytes(qint64 count)
{
    // English grouping: 1048576 is shown as "1,048,576".
    return QLocale(QLocale::English).toString(count);
}

void AppendWord(QByteArray &out, std::uint32_t value)
{
    // Least significant byte first: 0x12345678 is appended as 78 56 34 12, which WordAt reads
    // back.
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

std::uint32_t WordAt(const QByteArray &bytes, qint64 at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

void AppendAction(QByteArray &out, BpsAction action, qint64 length)
{
    // The length less one sits above the two action bits, so a length of 5 encodes as (4 << 2) |
    // action; callers pass lengths of at least one.
    AppendBpsNumber(out, (std::uint64_t(length - 1) << 2) | std::uint64_t(action));
}

/** A relative offset: its size shifted left by one, the sign in the lowest bit. */
void AppendRelative(QByteArray &out, qint64 delta)
{
    // -3 encodes as 7 and +3 as 6.
    AppendBpsNumber(out, (std::uint64_t(delta < 0 ? -delta : delta) << 1) | (delta < 0 ? 1 : 0));
}

Outcome Damaged(const QString &what)
{
    return Outcome::Failure(QStringLiteral("The BPS patch is damaged: %1.").arg(what));
}

/** Reads the patch's numbers and bytes up to its checksums, never past them. */
class PatchReader {
public:
    // end is the start of the footer, so no number or literal ever reaches the checksums.
    PatchReader(const QByteArray &patch, qint64 end) : m_patch(patch), m_end(end) {}

    qint64 At() const { return m_at; }
    void Skip(qint64 count) { m_at += count; }
    bool AtEnd() const { return m_at >= m_end; }
    qint64 Left() const { return m_end - m_at; }

    bool Number(std::uint64_t &value)
    {
        // Each byte adds seven bits; adding shift after every byte that is not the last gives each
        // number one encoding. Bytes 00 80 decode as 0, then 128 after the add, then 128 plus 0.
        value = 0;
        std::uint64_t shift = 1;
        // Eight bytes hold numbers up to 2^56, far beyond any size; more would overflow.
        for (int i = 0; i < 8 && m_at < m_end; ++i) {
            const std::uint8_t byte = std::uint8_t(m_patch[m_at++]);
            value += (byte & 0x7F) * shift;
            if (byte & 0x80)
                return true;
            shift <<= 7;
            value += shift;
        }
        // False when the end or eight bytes come without a final byte (high bit set).
        return false;
    }

private:
    const QByteArray &m_patch;
    qint64 m_end;
    qint64 m_at = 0;
};

}  // namespace

// Each step subtracts one after shifting, matching Number's add: 300 is written as 0x2C (44,
// leaving 2, then 1) and 0x81, and decodes as 44 + 128 + 1 * 128 = 300.
void AppendBpsNumber(QByteArray &out, std::uint64_t value)
{
    for (;;) {
        const std::uint8_t low = value & 0x7F;
        value >>= 7;
        if (value == 0) {
            out.append(char(0x80 | low));
            return;
        }
        out.append(char(low));
        --value;
    }
}

Outcome MakeBpsPatch(const QByteArray &source, const QByteArray &target, QByteArray &patch,
                     const QByteArray &metadata)
{
    QByteArray out = kHeader;
    AppendBpsNumber(out, std::uint64_t(source.size()));
    AppendBpsNumber(out, std::uint64_t(target.size()));
    AppendBpsNumber(out, std::uint64_t(metadata.size()));
    out.append(metadata);

    const qint64 size = target.size();
    // Bytes are compared only at the same offset in source and target, up to the shorter of the
    // two.
    const qint64 common = std::min(source.size(), target.size());
    qint64 literalStart = 0;  // the bytes from here to the output position go in as TargetRead
    qint64 copyEnd = 0;       // where the last TargetCopy left its read position
    const auto flushLiterals = [&](qint64 upTo) {
        if (upTo > literalStart) {
            AppendAction(out, BpsAction::TargetRead, upTo - literalStart);
            out.append(target.mid(literalStart, upTo - literalStart));
        }
        literalStart = upTo;
    };

    qint64 at = 0;
    while (at < size) {
        qint64 same = 0;
        // SourceRead takes the source at the output's own position, so bytes that are equal at the
        // same offset can be read instead of stored.
        while (at + same < common && source[at + same] == target[at + same])
            ++same;
        // Four or more equal bytes become a SourceRead: equal bytes at 10..15 give a read of 6 and
        // move on to 16; shorter stretches fall through to the run test.
        if (same >= kSourceReadMinimum) {
            flushLiterals(at);
            AppendAction(out, BpsAction::SourceRead, same);
            at += same;
            literalStart = at;
            continue;
        }
        qint64 run = 0;
        // run counts the bytes after at that repeat target[at]: "AAAAAB" at 0 gives 4.
        while (at + 1 + run < size && target[at + 1 + run] == target[at])
            ++run;
        if (run >= kRunMinimum) {
            // The run's first byte comes from the patch; the rest copies the byte before it,
            // one at a time, from the output just written.
            flushLiterals(at + 1);
            AppendAction(out, BpsAction::TargetCopy, run);
            AppendRelative(out, at - copyEnd);
            copyEnd = at + run;
            at += 1 + run;
            literalStart = at;
            continue;
        }
        // A byte that starts neither stretch stays pending and goes out as a literal in the next
        // flush.
        ++at;
    }
    // The bytes left after the last read or copy go out as literals.
    flushLiterals(size);

    AppendWord(out, Crc32(source));
    AppendWord(out, Crc32(target));
    // The patch's checksum covers everything before it, the two checksums included, just as the
    // applier checks its first footer + 8 bytes.
    AppendWord(out, Crc32(out));
    patch = std::move(out);
    return Outcome::Success();
}

Outcome ApplyBpsPatch(const QByteArray &source, const QByteArray &patch, QByteArray &result)
{
    if (!patch.startsWith(kHeader))
        return Outcome::Failure(QStringLiteral("This is not a BPS patch: it does not begin with "
                                               "\"BPS1\"."));
    // The smallest patch is 19 bytes: the header, three one-byte numbers and the footer.
    if (patch.size() < kHeader.size() + 3 + kFooterSize)
        return Damaged(QStringLiteral("it is too short to hold its sizes and checksums"));
    const qint64 footer = patch.size() - kFooterSize;
    const std::uint32_t sourceCrc = WordAt(patch, footer);
    const std::uint32_t targetCrc = WordAt(patch, footer + 4);
    const std::uint32_t patchCrc = WordAt(patch, footer + 8);
    // The patch's own checksum is checked before any of its numbers is trusted.
    if (const std::uint32_t crc = Crc32(QByteArrayView(patch).first(footer + 8)); crc != patchCrc)
        return Outcome::Failure(
            QStringLiteral("The BPS patch is damaged: its own checksum (CRC32) does not match "
                           "(it says %1, its bytes give %2).")
                .arg(Crc32Text(patchCrc), Crc32Text(crc)));

    PatchReader reader(patch, footer);
    reader.Skip(kHeader.size());
    std::uint64_t sourceSize = 0, targetSize = 0, metadataSize = 0;
    if (!reader.Number(sourceSize) || !reader.Number(targetSize) || !reader.Number(metadataSize))
        return Damaged(QStringLiteral("its sizes cannot be read"));
    if (metadataSize > std::uint64_t(reader.Left()))
        return Damaged(QStringLiteral("its metadata runs past its end"));
    reader.Skip(qint64(metadataSize));

    // A wrong checksum means another image; a size that also differs is added as a hint. The min
    // keeps a huge stored size from going negative as a qint64.
    if (const std::uint32_t crc = Crc32(source); crc != sourceCrc) {
        QString text = QStringLiteral("The BPS patch was made for another image: the source "
                                      "checksum (CRC32) does not match (the patch expects %1, "
                                      "this image has %2).")
                           .arg(Crc32Text(sourceCrc), Crc32Text(crc));
        if (sourceSize != std::uint64_t(source.size()))
            text += QStringLiteral(" The patch expects an image of %1 bytes; this one has %2.")
                        .arg(Bytes(qint64(std::min<std::uint64_t>(
                                 sourceSize, std::numeric_limits<qint64>::max()))),
                             Bytes(source.size()));
        return Outcome::Failure(text);
    }
    // The checksum matches but the stored size does not, so it is the patch that is wrong.
    if (sourceSize != std::uint64_t(source.size()))
        return Damaged(QStringLiteral("it gives the source's size as %1 bytes, but its checksum "
                                      "matches an image of %2")
                           .arg(Bytes(qint64(std::min<std::uint64_t>(
                                    sourceSize, std::numeric_limits<qint64>::max()))),
                                Bytes(source.size())));
    // The limit bounds the buffer before it is made at the promised size.
    if (targetSize > std::uint64_t(kBpsTargetLimit))
        return Outcome::Failure(
            QStringLiteral("The BPS patch would build an image of more than %1 bytes; that is "
                           "no image of this game.")
                .arg(Bytes(kBpsTargetLimit)));

    const qint64 size = qint64(targetSize);
    QByteArray out(size, '\0');
    qint64 written = 0;
    qint64 sourceAt = 0;
    qint64 targetAt = 0;
    // The low bit is the sign and the rest the distance: 7 moves back 3. A distance beyond the
    // limit is refused before the add, so the position can't overflow.
    const auto moveBy = [](qint64 &position, std::uint64_t relative, qint64 limit) {
        const std::uint64_t distance = relative >> 1;
        if (distance > std::uint64_t(limit))
            return false;
        position += (relative & 1) ? -qint64(distance) : qint64(distance);
        return true;
    };
    while (!reader.AtEnd()) {
        const qint64 actionAt = reader.At();
        std::uint64_t word = 0;
        if (!reader.Number(word))
            return Damaged(QStringLiteral("the action at byte %1 cannot be read").arg(actionAt));
        const auto action = BpsAction(word & 3);
        const std::uint64_t length = (word >> 2) + 1;
        // Checking each length against the bytes left to build keeps every copy below inside the
        // buffer.
        if (length > std::uint64_t(size - written))
            return Damaged(QStringLiteral("the action at byte %1 writes past the end of the "
                                          "image it builds")
                               .arg(actionAt));
        const qint64 count = qint64(length);
        switch (action) {
        // SourceRead copies from the source at the same offset as the output position.
        case BpsAction::SourceRead:
            if (written + count > source.size())
                return Damaged(QStringLiteral("the action at byte %1 reads past the end of the "
                                              "source")
                                   .arg(actionAt));
            std::copy_n(source.cbegin() + written, count, out.begin() + written);
            break;
        case BpsAction::TargetRead:
            if (count > reader.Left())
                return Damaged(QStringLiteral("the bytes of the action at byte %1 run past its "
                                              "end")
                                   .arg(actionAt));
            std::copy_n(patch.cbegin() + reader.At(), count, out.begin() + written);
            reader.Skip(count);
            break;
        // The source position carries from one SourceCopy to the next: it moves by the relative
        // offset, then past the bytes copied.
        case BpsAction::SourceCopy: {
            std::uint64_t relative = 0;
            if (!reader.Number(relative) || !moveBy(sourceAt, relative, source.size()) ||
                sourceAt < 0 || sourceAt + count > source.size())
                return Damaged(QStringLiteral("the action at byte %1 copies from outside the "
                                              "source")
                                   .arg(actionAt));
            std::copy_n(source.cbegin() + sourceAt, count, out.begin() + written);
            sourceAt += count;
            break;
        }
        case BpsAction::TargetCopy: {
            std::uint64_t relative = 0;
            // The copy must start before the bytes built so far; reading forward may reach bytes
            // this same action writes, so a start one byte back repeats that byte count times.
            if (!reader.Number(relative) || !moveBy(targetAt, relative, size) || targetAt < 0 ||
                targetAt >= written)
                return Damaged(QStringLiteral("the action at byte %1 copies from bytes not yet "
                                              "written")
                                   .arg(actionAt));
            // One byte at a time: the copy may read what it has just written.
            for (qint64 i = 0; i < count; ++i)
                out[written + i] = out[targetAt++];
            break;
        }
        }
        written += count;
    }
    // Actions that end before the promised size leave part of the buffer unbuilt.
    if (written != size)
        return Damaged(QStringLiteral("its actions build %1 of the %2 bytes it promises")
                           .arg(Bytes(written), Bytes(size)));
    // result is only set after the target checksum matches, so it stays untouched on every
    // failure.
    if (const std::uint32_t crc = Crc32(out); crc != targetCrc)
        return Outcome::Failure(
            QStringLiteral("The patched image's checksum (CRC32) does not match the target "
                           "checksum of the BPS patch (it expects %1, the result has %2); "
                           "nothing was written.")
                .arg(Crc32Text(targetCrc), Crc32Text(crc)));
    result = std::move(out);
    return Outcome::Success();
}

}  // namespace reshaper
