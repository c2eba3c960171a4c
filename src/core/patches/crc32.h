#pragma once

#include <QByteArray>

#include <cstdint>

namespace reshaper {

/** The CRC32 of \a bytes (the checksum of zip and PNG files, as zlib computes it). */
std::uint32_t Crc32(QByteArrayView bytes);

/** A checksum as messages show it: eight upper-case hexadecimal digits. */
QString Crc32Text(std::uint32_t crc);

}  // namespace reshaper
