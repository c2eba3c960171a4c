// libFuzzer target for IPS and BPS patches. Two uses: any patch applied to any source (the
// reader must refuse what it cannot apply, never read or write outside its buffers, and an IPS
// patch never changes the image's size), and patches made from a source and a changed copy,
// which must apply to that source giving the changed copy exactly, while a BPS patch refuses a
// source with one byte changed and is refused itself with one byte changed.
//
//   [0]     mode (modulo 3): 0 apply, 1 IPS round trip, 2 BPS round trip (images that reach the
//           offset whose bytes read "EOF" are too large to fuzz quickly; the patch tests make
//           them)
//   mode 0: [1] bit 0 seals a BPS patch (its source and patch checksums made right, so that
//           the actions are reached); [2..3] source length L; L source bytes; the patch
//   mode 1, 2: [1..2] source length L; L source bytes; [.] signed size change of the copy
//           (BPS only); then (offset low, offset high, byte) triples written into the copy;
//           the last two bytes choose the byte changed in the source and in the patch

#include "core/patches/bps_patch.h"
#include "core/patches/crc32.h"
#include "core/patches/ips_patch.h"
#include "core/patches/patch_files.h"

#include <algorithm>
#include <cstdlib>

using namespace reshaper;

namespace {

struct Reader {
    const std::uint8_t *Data;
    std::size_t Size;
    std::size_t At = 0;

    int Next() { return At < Size ? Data[At++] : 0; }
    int Word() { return Next() | Next() << 8; }
    QByteArray Take(std::size_t length)
    {
        length = std::min(length, Size - At);
        const QByteArray bytes(reinterpret_cast<const char *>(Data + At), qsizetype(length));
        At += length;
        return bytes;
    }
    QByteArray Rest() { return Take(Size - At); }
};

void PutCrc(QByteArray &bytes, qsizetype at, std::uint32_t crc)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((crc >> (8 * i)) & 0xFF);
}

void ApplyAny(Reader &in)
{
    const bool seal = in.Next() & 1;
    const QByteArray source = in.Take(std::size_t(in.Word()));
    QByteArray patch = in.Rest();
    if (seal && patch.startsWith("BPS1") && patch.size() >= 16) {
        PutCrc(patch, patch.size() - 12, Crc32(source));
        PutCrc(patch, patch.size() - 4, Crc32(QByteArrayView(patch).first(patch.size() - 4)));
    }
    QByteArray result;
    if (!ApplyPatch(source, patch, result))
        return;
    if (patch.startsWith("PATCH") && result.size() != source.size())
        std::abort();
    if (patch.startsWith("BPS1") && !source.isEmpty()) {
        // The patch names the checksum of its source: one changed byte is refused.
        QByteArray other = source;
        other[0] = char(other[0] ^ 0x5A);
        QByteArray wrong;
        if (ApplyPatch(other, patch, wrong))
            std::abort();
    }
}

void RoundTrip(Reader &in, PatchFormat format)
{
    const QByteArray source = in.Take(std::size_t(in.Word()));
    QByteArray changed = source;
    if (format == PatchFormat::Bps) {
        const int change = std::int8_t(in.Next());
        const qsizetype size = std::max<qsizetype>(0, changed.size() + change);
        for (qsizetype i = changed.size(); i < size; ++i)
            changed.append(char(i * 7));
        changed.truncate(size);
    }
    const std::size_t edits = in.Size > in.At + 2 ? (in.Size - in.At - 2) / 3 : 0;
    for (std::size_t n = 0; n < edits; ++n) {
        const int at = in.Word();
        const char value = char(in.Next());
        if (!changed.isEmpty())
            changed[at % changed.size()] = value;
    }
    const int sourceByte = in.Next();
    const int patchByte = in.Next();

    QByteArray patch;
    if (!MakePatch(format, source, changed, patch))
        std::abort();  // both formats take images of these sizes
    QByteArray result;
    if (!ApplyPatch(source, patch, result) || result != changed)
        std::abort();
    if (format == PatchFormat::Ips)
        return;
    if (!source.isEmpty()) {
        QByteArray other = source;
        other[sourceByte % other.size()] = char(other[sourceByte % other.size()] ^ 0x01);
        if (ApplyPatch(other, patch, result))
            std::abort();
    }
    QByteArray damaged = patch;
    damaged[patchByte % damaged.size()] = char(damaged[patchByte % damaged.size()] ^ 0x80);
    if (ApplyPatch(source, damaged, result))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Reader in{data, size};
    switch (in.Next() % 3) {
    case 0: ApplyAny(in); break;
    case 1: RoundTrip(in, PatchFormat::Ips); break;
    default: RoundTrip(in, PatchFormat::Bps); break;
    }
    return 0;
}
