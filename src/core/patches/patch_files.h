#pragma once

#include "core/common/outcome.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace reshaper {

enum class PatchFormat { Ips, Bps };

/** The format a patch file's name asks for: ".ips" or ".bps", in any case. */
std::optional<PatchFormat> PatchFormatFromName(const QString &path);

/** Why a patch file's name is refused when it names neither format. */
QString PatchNameText();

/** A patch of \a format that turns \a original into \a modified. */
Outcome MakePatch(PatchFormat format, const QByteArray &original, const QByteArray &modified,
                  QByteArray &patch);

/** Applies \a patch, IPS or BPS as its first bytes say, to \a source into \a result. */
Outcome ApplyPatch(const QByteArray &source, const QByteArray &patch, QByteArray &result);

/** What a written patch holds. */
struct PatchSummary {
    PatchFormat Format = PatchFormat::Bps;
    qint64 ChangedBytes = 0;
    qint64 PatchSize = 0;
};

/**
 * Writes the patch from the image at \a originalPath to the one at \a modifiedPath into
 * \a patchPath, atomically, in the format its name gives. Refuses a patch path that is one of the
 * images, images that are the same, and whatever the format refuses; nothing is written then.
 */
Outcome MakePatchFile(const QString &originalPath, const QString &modifiedPath,
                      const QString &patchPath, PatchSummary &summary);

/**
 * Applies the patch at \a patchPath to the image at \a sourcePath and writes the result into
 * \a outPath, atomically. Refuses an output path that is the image or the patch; nothing is
 * written when the patch is refused.
 */
Outcome ApplyPatchFile(const QString &sourcePath, const QString &patchPath, const QString &outPath);

/** The line that tells what MakePatchFile wrote. */
QString PatchWrittenText(const QString &patchPath, const PatchSummary &summary);

}  // namespace reshaper
