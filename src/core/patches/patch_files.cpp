/*
 * Connects the patch formats to files: it reads whole images and patches with readable refusals,
 * picks IPS or BPS, and writes results through WriteOutputFile. MakePatchFile takes the format
 * from the patch file's name, while ApplyPatch goes by the patch's first bytes, whatever the file
 * is called. Both file functions first check that the output is neither input, then read, then
 * build or apply in memory. They write only after that succeeds, and any failing step returns its
 * Outcome at once.
 */
#include "core/patches/patch_files.h"

#include "core/common/atomic_file.h"
#include "core/common/file_identity.h"
#include "core/ops/output_file.h"
#include "core/patches/bps_patch.h"
#include "core/patches/ips_patch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace reshaper {

namespace {

QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

/** "an image", "a patch". */
QString WithArticle(const QString &what)
{
    // The article depends only on the first letter: "image" gives "an image" and "patch" gives "a
    // patch".
    const bool vowel = !what.isEmpty() && QStringLiteral("aeiou").contains(what.front());
    return (vowel ? QStringLiteral("an ") : QStringLiteral("a ")) + what;
}

/** Reads the whole file; \a what names it in messages ("image", "patch"). */
Outcome ReadWhole(const QString &path, const QString &what, QByteArray &bytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Outcome::Failure(
            QStringLiteral("The %1 \"%2\" does not exist.").arg(what, Shown(path)));
    if (info.isDir())
        return Outcome::Failure(
            QStringLiteral("\"%1\" is a folder, not %2 file.").arg(Shown(path), WithArticle(what)));
    // A non-empty kind from SpecialFileKind refuses the path before it is opened, and that kind
    // goes into the message.
    if (const QString kind = SpecialFileKind(path); !kind.isEmpty())
        return Outcome::Failure(
            QStringLiteral("\"%1\" is %2, not %3 file.").arg(Shown(path), kind, WithArticle(what)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::Failure(QStringLiteral("The %1 \"%2\" cannot be read: %3")
                                    .arg(what, Shown(path), file.errorString()));
    bytes = file.readAll();
    // readAll reports no failure of its own, so the device's error is checked after it. bytes may
    // then hold part of the file, which callers drop along with the failure.
    if (file.error() != QFileDevice::NoError)
        return Outcome::Failure(QStringLiteral("The %1 \"%2\" cannot be read: %3")
                                    .arg(what, Shown(path), file.errorString()));
    // An empty image or patch is refused here, so the formats never see zero bytes.
    if (bytes.isEmpty())
        return Outcome::Failure(QStringLiteral("The %1 \"%2\" is empty.").arg(what, Shown(path)));
    return Outcome::Success();
}

Outcome NotOver(const QString &target, const QString &kept, const QString &what)
{
    if (IsSameFile(target, kept))
        return Outcome::Failure(QStringLiteral("\"%1\" is the %2 itself; choose a new file for "
                                               "the result.")
                                    .arg(Shown(target), what));
    return Outcome::Success();
}

}  // namespace

std::optional<PatchFormat> PatchFormatFromName(const QString &path)
{
    // QFileInfo::suffix takes the text after the last dot, and toLower makes the test ignore case:
    // "game.IPS" and "a.tar.bps" both match.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ips"))
        return PatchFormat::Ips;
    if (suffix == QLatin1String("bps"))
        return PatchFormat::Bps;
    return std::nullopt;
}

QString PatchNameText()
{
    return QStringLiteral("A patch file's name ends in \".ips\" or \".bps\", which chooses its "
                          "format.");
}

Outcome MakePatch(PatchFormat format, const QByteArray &original, const QByteArray &modified,
                  QByteArray &patch)
{
    // Any format other than Ips builds BPS, with empty metadata.
    return format == PatchFormat::Ips ? MakeIpsPatch(original, modified, patch)
                                      : MakeBpsPatch(original, modified, patch);
}

Outcome ApplyPatch(const QByteArray &source, const QByteArray &patch, QByteArray &result)
{
    // Only the magic bytes decide the format, so a .bps file that holds an IPS patch is applied as
    // IPS.
    if (patch.startsWith("PATCH"))
        return ApplyIpsPatch(source, patch, result);
    if (patch.startsWith("BPS1"))
        return ApplyBpsPatch(source, patch, result);
    return Outcome::Failure(QStringLiteral("This is neither an IPS nor a BPS patch: it begins "
                                           "with neither \"PATCH\" nor \"BPS1\"."));
}

Outcome MakePatchFile(const QString &originalPath, const QString &modifiedPath,
                      const QString &patchPath, PatchSummary &summary)
{
    // Both path clashes and the name's format are checked before any file is read, so these
    // refusals come first.
    if (Outcome ok = NotOver(patchPath, originalPath, QStringLiteral("original image")); !ok)
        return ok;
    if (Outcome ok = NotOver(patchPath, modifiedPath, QStringLiteral("changed image")); !ok)
        return ok;
    const std::optional<PatchFormat> format = PatchFormatFromName(patchPath);
    if (!format)
        return Outcome::Failure(PatchNameText());
    QByteArray original, modified, patch;
    if (Outcome ok = ReadWhole(originalPath, QStringLiteral("image"), original); !ok)
        return ok;
    if (Outcome ok = ReadWhole(modifiedPath, QStringLiteral("image"), modified); !ok)
        return ok;
    if (original == modified)
        return Outcome::Failure(QStringLiteral("\"%1\" and \"%2\" hold the same bytes: a patch "
                                               "would change nothing.")
                                    .arg(Shown(originalPath), Shown(modifiedPath)));
    if (Outcome ok = MakePatch(*format, original, modified, patch); !ok)
        return ok;
    if (Outcome ok = WriteOutputFile(patchPath, patch, {originalPath, modifiedPath}); !ok)
        return ok;
    // summary is filled only after the file has been written, so any failure leaves it unchanged.
    summary.Format = *format;
    summary.PatchSize = patch.size();
    // Every byte beyond the shorter image counts as changed, plus each differing byte in the
    // shared part: 10 and 12 bytes that differ at 2 shared offsets give 2 + 2 = 4.
    summary.ChangedBytes = std::abs(original.size() - modified.size());
    for (qint64 i = 0, n = std::min(original.size(), modified.size()); i < n; ++i)
        summary.ChangedBytes += original[i] != modified[i];
    return Outcome::Success();
}

Outcome ApplyPatchFile(const QString &sourcePath, const QString &patchPath, const QString &outPath)
{
    if (Outcome ok = NotOver(outPath, sourcePath, QStringLiteral("image to patch")); !ok)
        return ok;
    if (Outcome ok = NotOver(outPath, patchPath, QStringLiteral("patch")); !ok)
        return ok;
    QByteArray source, patch, result;
    if (Outcome ok = ReadWhole(sourcePath, QStringLiteral("image"), source); !ok)
        return ok;
    if (Outcome ok = ReadWhole(patchPath, QStringLiteral("patch"), patch); !ok)
        return ok;
    if (Outcome ok = ApplyPatch(source, patch, result); !ok)
        return ok;
    return WriteOutputFile(outPath, result, {sourcePath, patchPath});
}

QString PatchWrittenText(const QString &patchPath, const PatchSummary &summary)
{
    // "byte" is used only for a count of exactly one, and both counts use English digit grouping,
    // such as "1,234 bytes".
    return QStringLiteral("Wrote the %1 patch \"%2\" (%3 bytes): it changes %4 %5.")
        .arg(summary.Format == PatchFormat::Ips ? QStringLiteral("IPS") : QStringLiteral("BPS"),
             Shown(patchPath), QLocale(QLocale::English).toString(summary.PatchSize),
             QLocale(QLocale::English).toString(summary.ChangedBytes),
             summary.ChangedBytes == 1 ? QStringLiteral("byte") : QStringLiteral("bytes"));
}

}  // namespace reshaper
