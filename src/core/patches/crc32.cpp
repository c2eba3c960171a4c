/*
 * Computes the CRC32 of a byte view with zlib, starting from zlib's initial value, and formats a
 * checksum as eight upper-case hexadecimal digits.
 */
#include "core/patches/crc32.h"

#include <QString>

#include <zlib.h>

namespace reshaper {

std::uint32_t Crc32(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const Bytef *>(bytes.data());
    return std::uint32_t(crc32_z(crc32_z(0, nullptr, 0), data, std::size_t(bytes.size())));
}

QString Crc32Text(std::uint32_t crc)
{
    return QString::number(crc, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

}  // namespace reshaper
