/*
 * Builds and applies IPS patches that keep the image's size. MakeIpsPatch walks both images,
 * groups nearby differences into spans and hands each span to RecordWriter. RecordWriter cuts a
 * span into plain and repeat records, with big-endian numbers written by PutNumber. ApplyIpsPatch
 * works on a copy of the source and checks each record against the patch's end and the image's end
 * before writing it. Each function sets its output argument only once everything has succeeded.
 */
#include "core/patches/ips_patch.h"

#include "core/common/hex.h"

#include <QLocale>

#include <algorithm>

namespace reshaper {

namespace {

const QByteArray kHeader = QByteArrayLiteral("PATCH");
// Three bytes reading this where a record's offset would start end the patch, so no record may
// begin at kIpsEndMarkerOffset.
const QByteArray kEndMarker = QByteArrayLiteral("EOF");
/** Bytes that differ by less than a record header's length apart go into one record. */
constexpr qint64 kJoinGap = 5;
/** A run of one value this long becomes a repeat record (8 bytes in the patch). */
constexpr qint64 kRunMinimum = 9;

QString Bytes(qint64 count)
{
    return QLocale(QLocale::English).toString(count);
}

/** Length of the run of equal bytes at \a from, counted up to \a limit. */
qint64 RunLength(const QByteArray &bytes, qint64 from, qint64 limit)
{
    qint64 at = from + 1;
    while (at < limit && bytes[at] == bytes[from])
        ++at;
    return at - from;
}

// Writes the low width bytes of value, most significant first: 0x012345 with width 3 gives 01 23
// 45.
void PutNumber(QByteArray &out, qint64 value, int width)
{
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

class RecordWriter {
public:
    RecordWriter(const QByteArray &modified, QByteArray &out) : m_modified(modified), m_out(out) {}

    /** Records for the bytes \a begin..\a end - 1 of the modified image. */
    void Span(qint64 begin, qint64 end)
    {
        qint64 at = begin;
        while (at < end) {
            // A record at 0x454F46 would read as the end marker: it takes the byte before along.
            const qint64 start = at == kIpsEndMarkerOffset ? at - 1 : at;
            const qint64 run = RunLength(m_modified, at, std::min(end, at + kIpsRecordLimit));
            // A repeat record costs 8 bytes (offset 3, zero 2, count 2, value 1), so only runs of
            // 9 or more use one. A record moved back a byte stays plain, because the byte before
            // need not equal the run's value.
            if (start == at && run >= kRunMinimum) {
                PutNumber(m_out, start, 3);
                PutNumber(m_out, 0, 2);
                PutNumber(m_out, run, 2);
                m_out.append(m_modified[at]);
                at += run;
                continue;
            }
            // Plain bytes up to the next long run, the end of the span or the record's limit.
            qint64 stop = at + 1;
            // Keeping stop - start below kIpsRecordLimit lets the length fit in two bytes, and
            // each look-ahead reads at most kRunMinimum bytes. For example, plain bytes A B C
            // followed by nine E's stop at the first E, and the next pass writes the E's as one
            // repeat record.
            while (stop < end && stop - start < kIpsRecordLimit &&
                   RunLength(m_modified, stop, std::min(end, stop + kRunMinimum)) < kRunMinimum)
                ++stop;
            PutNumber(m_out, start, 3);
            PutNumber(m_out, stop - start, 2);
            m_out.append(m_modified.mid(start, stop - start));
            at = stop;
        }
    }

private:
    const QByteArray &m_modified;
    QByteArray &m_out;
};

Outcome Damaged(const QString &what)
{
    return Outcome::Failure(QStringLiteral("The IPS patch is damaged: %1.").arg(what));
}

// end is one past the last byte a record would write, so the message shows end - 1: a 16-byte
// record at 0x100 in a 0x105-byte image names offset 0x10F.
Outcome SizeChange(qint64 end, qint64 size)
{
    return Outcome::Failure(
        QStringLiteral("The IPS patch writes up to offset %1, past the end of the image (%2 "
                       "bytes): it would change the image's size, which is refused.")
            .arg(HexOffset(end - 1), Bytes(size)));
}

}  // namespace

Outcome MakeIpsPatch(const QByteArray &original, const QByteArray &modified, QByteArray &patch)
{
    if (original.size() != modified.size())
        return Outcome::Failure(
            QStringLiteral("The images differ in size (%1 and %2 bytes); an IPS patch keeps an "
                           "image's size. A BPS patch can change it.")
                .arg(Bytes(original.size()), Bytes(modified.size())));
    const qint64 size = modified.size();
    // Offsets take three bytes, so a difference at or beyond 0x1000000 cannot be expressed; only
    // bytes past that limit are compared here.
    for (qint64 at = kIpsOffsetLimit; at < size; ++at)
        if (original[at] != modified[at])
            return Outcome::Failure(
                QStringLiteral("The images differ at offset %1; an IPS patch reaches only the "
                               "first 16 MB (offsets below %2). A BPS patch has no such limit.")
                    .arg(HexOffset(at), HexOffset(kIpsOffsetLimit)));
    QByteArray out = kHeader;
    RecordWriter writer(modified, out);
    qint64 at = 0;
    while (at < size) {
        if (original[at] == modified[at]) {
            ++at;
            continue;
        }
        // The span takes the differences that follow with fewer equal bytes between them than
        // a record header would take.
        qint64 end = at + 1;
        qint64 next = end;
        while (next < size) {
            if (original[next] != modified[next]) {
                end = ++next;
                continue;
            }
            qint64 gapEnd = next;
            while (gapEnd < size && gapEnd - next < kJoinGap &&
                   original[gapEnd] == modified[gapEnd])
                ++gapEnd;
            // Five equal bytes in a row, or equal bytes up to the image's end, close the span,
            // while a shorter gap followed by a difference is bridged. Differences at 10 and 13
            // form the span 10..13; differences at 10 and 16 give two spans.
            if (gapEnd == size || gapEnd - next == kJoinGap)
                break;
            next = gapEnd;
        }
        writer.Span(at, end);
        at = end;
    }
    out.append(kEndMarker);
    patch = std::move(out);
    return Outcome::Success();
}

Outcome ApplyIpsPatch(const QByteArray &source, const QByteArray &patch, QByteArray &result)
{
    if (!patch.startsWith(kHeader))
        return Outcome::Failure(QStringLiteral("This is not an IPS patch: it does not begin with "
                                               "\"PATCH\"."));
    // Records change a copy, so result stays as it was when a later record is refused.
    QByteArray out = source;
    const qint64 size = patch.size();
    // Reads a big-endian number of width bytes starting at at; the uint8_t cast stops bytes above
    // 0x7F from sign-extending through char.
    const auto number = [&patch](qint64 at, int width) {
        qint64 value = 0;
        for (int i = 0; i < width; ++i)
            value = (value << 8) | std::uint8_t(patch[at + i]);
        return value;
    };
    qint64 at = kHeader.size();
    for (;;) {
        if (at + 3 > size)
            return Damaged(QStringLiteral("it ends before its end marker \"EOF\""));
        if (patch.mid(at, 3) == kEndMarker) {
            at += 3;
            break;
        }
        if (at + 5 > size)
            return Damaged(QStringLiteral("the record at byte %1 is cut short").arg(at));
        const qint64 offset = number(at, 3);
        const qint64 length = number(at + 3, 2);
        at += 5;
        if (length == 0) {
            if (at + 3 > size)
                return Damaged(QStringLiteral("the record at byte %1 is cut short").arg(at - 5));
            const qint64 count = number(at, 2);
            // The offset is at most 0xFFFFFF and the count at most 0xFFFF, so the sum cannot
            // overflow. A record reaching past the image is refused rather than growing it.
            if (offset + count > out.size())
                return SizeChange(offset + count, out.size());
            std::fill(out.begin() + offset, out.begin() + offset + count, patch[at + 2]);
            at += 3;
            continue;
        }
        if (at + length > size)
            return Damaged(QStringLiteral("the record at byte %1 is cut short").arg(at - 5));
        if (offset + length > out.size())
            return SizeChange(offset + length, out.size());
        std::copy(patch.begin() + at, patch.begin() + at + length, out.begin() + offset);
        at += length;
    }
    // Some tools put the image's new size after the end marker.
    if (at + 3 == size) {
        const qint64 newSize = number(at, 3);
        if (newSize != out.size())
            return Outcome::Failure(
                QStringLiteral("The IPS patch cuts the image to %1 bytes (it has %2): it would "
                               "change the image's size, which is refused.")
                    .arg(Bytes(newSize), Bytes(out.size())));
    } else if (at != size) {
        return Damaged(QStringLiteral("%1 bytes follow its end marker").arg(size - at));
    }
    result = std::move(out);
    return Outcome::Success();
}

}  // namespace reshaper
