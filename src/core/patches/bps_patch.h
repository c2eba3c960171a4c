#pragma once

#include "core/common/outcome.h"

#include <QByteArray>

#include <cstdint>

namespace reshaper {

// BPS: "BPS1", the source, target and metadata sizes as variable-length numbers, the metadata,
// the actions, then the CRC32 of the source, of the target and of the patch before it
// (little-endian). Each action is a number whose low two bits name it and whose other bits hold
// its length - 1: SourceRead copies the source's bytes at the output position, TargetRead takes
// bytes from the patch, SourceCopy and TargetCopy copy from the source or from the output
// written so far, at an offset that moves by a signed amount relative to where the last such
// copy ended.
enum class BpsAction { SourceRead = 0, TargetRead = 1, SourceCopy = 2, TargetCopy = 3 };

/** Appends \a value as a BPS variable-length number. */
void AppendBpsNumber(QByteArray &out, std::uint64_t value);

/** The largest image a patch may build. */
inline constexpr qint64 kBpsTargetLimit = 256 * 1024 * 1024;

/**
 * A BPS patch that turns \a source into \a target (their sizes may differ): unchanged bytes are
 * read from the source, runs of one value are copied from the output, the rest is in the patch.
 */
Outcome MakeBpsPatch(const QByteArray &source, const QByteArray &target, QByteArray &patch,
                     const QByteArray &metadata = {});

/**
 * Applies the BPS patch \a patch to \a source into \a result. Checks the patch's own checksum,
 * then that it was made for \a source (its size and checksum), then the checksum of the result;
 * a failure names the checksum that did not match. Every action is checked against the bounds of
 * the source, the patch and the result.
 */
Outcome ApplyBpsPatch(const QByteArray &source, const QByteArray &patch, QByteArray &result);

}  // namespace reshaper
