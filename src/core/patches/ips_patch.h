#pragma once

#include "core/common/outcome.h"

#include <QByteArray>

namespace reshaper {

// IPS: "PATCH", records of a three-byte offset and a two-byte length followed by the bytes (or,
// with length 0, a two-byte count and one byte repeated), then "EOF". All numbers big-endian.
inline constexpr qint64 kIpsOffsetLimit = 0x1000000;
inline constexpr int kIpsRecordLimit = 0xFFFF;
/** The offset whose three bytes read "EOF": a record there would end the patch. */
inline constexpr qint64 kIpsEndMarkerOffset = 0x454F46;

/**
 * An IPS patch that turns \a original into \a modified: records of at most 65,535 bytes, runs of
 * one value as repeat records, no record at 0x454F46 (it starts a byte earlier). Refuses images
 * of different sizes and differences beyond the first 16 MB, which the format cannot reach.
 */
Outcome MakeIpsPatch(const QByteArray &original, const QByteArray &modified, QByteArray &patch);

/**
 * Applies the IPS patch \a patch to \a source into \a result. Refuses a damaged patch and one
 * that would change the image's size (records past its end, or a truncation to another size).
 */
Outcome ApplyIpsPatch(const QByteArray &source, const QByteArray &patch, QByteArray &result);

}  // namespace reshaper
