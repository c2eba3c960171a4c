// Sharing and safety: playtest, patch make and patch apply, backups, restore.
#include "cli/cli_support.h"
#include "cli/command_line.h"

#include "core/area/area_tables.h"
#include "core/backups/restore_points.h"
#include "core/common/file_identity.h"
#include "core/editing/area_io.h"
#include "core/ops/restore_op.h"
#include "core/patches/patch_files.h"
#include "core/playtest/playtest_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace reshaper::cli {

namespace {

// The page is checked against the entry range 0 to kEntryPages - 1 before anything is opened.
int Playtest(const Arguments &a, QTextStream &out, QTextStream &err)
{
    int page = 0;
    if (Outcome ok = a.Number("page", 0, kEntryPages - 1, page); !ok)
        return UsageError(err, ok.Message);
    const QString &romPath = a.Positional[0];
    const QString &outPath = a.Positional[2];
    OpenArea state;
    RomFile rom;
    // The area is parsed straight into state.Index, which LoadArea then reads.
    if (Outcome ok = ParseArea(a.Positional[1], state.Index); !ok)
        return UsageError(err, ok.Message);
    // The output is refused when it is the ROM itself, before the image is opened, so the copy can
    // never overwrite the source.
    if (IsSameFile(outPath, romPath))
        return Fail(err, QStringLiteral("%1 is the ROM itself; the play-test copy goes to a new "
                                        "file.")
                             .arg(outPath));
    if (Outcome ok = OpenImage(romPath, state.Rom, rom); !ok)
        return Fail(err, ok.Message);
    if (Outcome ok = LoadArea(state, rom); !ok)
        return Fail(err, ok.Message);
    QByteArray copy;
    PlaytestStart start;
    // The area number is taken from state.Index for the copy and for the summary line.
    const int area = state.Index;
    // The copy is built in memory from the image's bytes, the loaded area document and the entry
    // page. The resulting start describes where the game will begin.
    if (Outcome ok = MakePlaytestCopy(rom.Bytes(), state.Rom.Variant, state.Document, area, page,
                                      copy, start);
        !ok)
        return Fail(err, QStringLiteral("Can't play-test! ") + ok.Message);
    if (Outcome ok = WriteOutput(out, outPath, copy, {romPath}); !ok)
        return Fail(err, ok.Message);
    // When the copy went to standard output, no summary is printed, so that stream holds only the
    // copy's bytes.
    if (IsStandardStream(outPath))
        return 0;
    out << "Wrote " << outPath << ": area " << area << " (" << AreaName(area) << ") "
        << (start.OwnWorld ? QString()
                           : QStringLiteral("starts as the first area of level 1-1 and "))
        << start.Summary() << ".\n";
    return 0;
}

/**
 * Makes the patch as MakePatchFile does, for an output whose name gives no format ("-" and
 * other streams, with --format): the patch is made in a folder of its own, with all the checks
 * and texts of a named patch, and then written to the output.
 */
Outcome MakePatchInto(const QString &format, const QString &original, const QString &modified,
                      QTextStream &out, const QString &outPath, PatchSummary &summary)
{
    // The temporary folder and its contents are deleted when scratch goes out of scope. The file
    // below is declared later, so it is closed first, after its bytes have been read and written.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return Outcome::Failure(
            QStringLiteral("cannot make a temporary folder: %1").arg(scratch.errorString()));
    // The file name's extension gives MakePatchFile the format: for example, "patch.bps" for
    // --format=bps.
    const QString made = scratch.filePath(QStringLiteral("patch.") + format);
    if (Outcome ok = MakePatchFile(original, modified, made, summary); !ok)
        return ok;
    QFile file(made);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::Failure(
            QStringLiteral("cannot read the patch back: %1").arg(file.errorString()));
    // The whole patch is read back and handed to WriteOutput along with the two image paths.
    return WriteOutput(out, outPath, file.readAll(), {original, modified});
}

int Patch(const Arguments &a, QTextStream &out, QTextStream &err)
{
    const QString action = a.Positional.value(0);
    const QString &outPath = a.Positional[3];
    const QString format = a.Value("format").toLower();
    // --format is accepted only for make, only when the output name gives no format of its own,
    // and only as ips or bps, compared in lower case. For example, "- --format=BPS" is accepted,
    // while "out.ips --format=bps" is refused.
    if (a.Has("format") && (action != QLatin1String("make") || PatchFormatFromName(outPath) ||
                            (format != QLatin1String("ips") && format != QLatin1String("bps"))))
        return UsageError(err, QStringLiteral("--format takes ips or bps, for patch make into a "
                                              "name that gives neither (as -)."));
    out.flush();  // before a patch or an image that goes to standard output
    if (action == QLatin1String("make")) {
        PatchSummary summary;
        // With --format the patch is made in a scratch folder and then written out; otherwise
        // MakePatchFile writes straight to the named file, whose extension picks the format.
        const Outcome made =
            a.Has("format")
                ? MakePatchInto(format, a.Positional[1], a.Positional[2], out, outPath, summary)
                : MakePatchFile(a.Positional[1], a.Positional[2], outPath, summary);
        if (!made)
            return Fail(err, made.Message);
        // A patch sent to standard output gets no summary, so the stream holds only the patch.
        if (!IsStandardStream(outPath))
            out << PatchWrittenText(outPath, summary) << "\n";
        return 0;
    }
    if (action == QLatin1String("apply")) {
        if (Outcome ok = ApplyPatchFile(a.Positional[1], a.Positional[2], outPath); !ok)
            return Fail(err, ok.Message);
        if (!IsStandardStream(outPath))
            out << "Wrote the patched image " << outPath << ".\n";
        return 0;
    }
    // Any action other than make or apply ends here as a usage error.
    return UsageError(err, QStringLiteral("expected make ORIGINAL MODIFIED OUT.ips|OUT.bps, or "
                                          "apply SOURCE PATCH OUT"));
}

QJsonObject PointJson(const RestorePoint &point)
{
    // The time is written in ISO form with milliseconds, so points made within the same second
    // still differ.
    return {{QStringLiteral("time"), point.Time.toString(Qt::ISODateWithMs)},
            {QStringLiteral("size"), point.Size},
            {QStringLiteral("path"), point.Path}};
}

int Orphans(const Arguments &a, QTextStream &out)
{
    const RestorePointStore store;
    // Each orphan groups the restore points of one image path that no longer holds its image.
    const std::vector<OrphanedRestorePoints> orphans = store.Orphans();
    if (a.Has("json")) {
        QJsonArray list;
        for (const OrphanedRestorePoints &orphan : orphans) {
            QJsonArray points;
            for (const RestorePoint &point : orphan.Points)
                points.append(PointJson(point));
            list.append(QJsonObject{{QStringLiteral("rom"), orphan.RomPath},
                                    {QStringLiteral("restore_points"), points}});
        }
        // The JSON form also gives the store's folder and the number of days orphaned points are
        // kept.
        out << QJsonDocument(QJsonObject{{QStringLiteral("folder"), store.Folder()},
                                         {QStringLiteral("kept_days"), kOrphanDaysKept},
                                         {QStringLiteral("orphans"), list}})
                   .toJson(QJsonDocument::Indented);
        return 0;
    }
    const QString folder = QDir::toNativeSeparators(store.Folder());
    if (orphans.empty()) {
        out << "Every image with restore points in " << folder << " is where it was written.\n";
        return 0;
    }
    out << "Restore points of images that are no longer where they were written, in " << folder
        << "; they go " << kOrphanDaysKept << " days after the newest was made:\n";
    for (const OrphanedRestorePoints &orphan : orphans) {
        // The sizes of one image's points are summed for its heading line. The singular or plural
        // is chosen by the count.
        qint64 size = 0;
        for (const RestorePoint &point : orphan.Points)
            size += point.Size;
        out << QDir::toNativeSeparators(orphan.RomPath) << " (" << orphan.Points.size()
            << (orphan.Points.size() == 1 ? " restore point, " : " restore points, ")
            << RestorePointSizeText(size) << "):\n";
        for (const RestorePoint &point : orphan.Points)
            out << QStringLiteral("    %1  %2  %3\n")
                       .arg(RestorePointTimeText(point.Time),
                            RestorePointSizeText(point.Size).rightJustified(15),
                            QFileInfo(point.Path).fileName());
    }
    return 0;
}

int Backups(const Arguments &a, QTextStream &out, QTextStream &err)
{
    // --orphans covers every image, so a ROM given with it is refused. Because the spec allows
    // zero positionals, the missing ROM of the other form is checked here.
    if (a.Has("orphans")) {
        if (!a.Positional.isEmpty())
            return UsageError(err, QStringLiteral("--orphans lists the restore points of every "
                                                  "image that is gone; it takes no ROM."));
        return Orphans(a, out);
    }
    if (a.Positional.isEmpty())
        return UsageError(err, QStringLiteral("expected ROM, or --orphans"));
    const QString &romPath = a.Positional[0];
    const RestorePointStore store;
    const std::vector<RestorePoint> points = store.List(romPath);
    if (a.Has("json")) {
        QJsonArray list;
        // Points are numbered from 1 in the order List returns them, the same numbers the text
        // form prints.
        for (std::size_t i = 0; i < points.size(); ++i)
            list.append(
                QJsonObject{{QStringLiteral("number"), int(i) + 1},
                            {QStringLiteral("time"), points[i].Time.toString(Qt::ISODateWithMs)},
                            {QStringLiteral("size"), points[i].Size},
                            {QStringLiteral("path"), points[i].Path}});
        out << QJsonDocument(QJsonObject{{QStringLiteral("folder"), store.Folder()},
                                         {QStringLiteral("restore_points"), list}})
                   .toJson(QJsonDocument::Indented);
        return 0;
    }
    if (points.empty()) {
        out << "No restore points of " << romPath << " in "
            << QDir::toNativeSeparators(store.Folder()) << ".\n";
        return 0;
    }
    out << "Restore points of " << romPath << ", newest first, in "
        << QDir::toNativeSeparators(store.Folder()) << ":\n";
    for (std::size_t i = 0; i < points.size(); ++i)
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(i + 1, 2)
                   .arg(RestorePointTimeText(points[i].Time),
                        RestorePointSizeText(points[i].Size).rightJustified(15),
                        QFileInfo(points[i].Path).fileName());
    return 0;
}

int Restore(const Arguments &a, QTextStream &out, QTextStream &err)
{
    const QString &romPath = a.Positional[0];
    const RestorePointStore store;
    RestorePoint point;
    // Find turns the BACKUP text into one restore point, or fails with the message to print.
    if (Outcome ok = store.Find(romPath, a.Positional[1], point); !ok)
        return Fail(err, ok.Message);
    const WriteResult restored = RestoreImage(romPath, point.Path, ImageWriteOptions());
    if (!restored)
        return FailWrite(err, restored);
    NoteWrite(err, restored);
    // When the write kept the replaced file as a new restore point, its name is added to the
    // message; when it is empty, nothing is added.
    const QString &made = restored.RestorePoint;
    out << RestoredText(romPath, point);
    if (!made.isEmpty())
        out << " The file as it was is the restore point " << QFileInfo(made).fileName() << ".";
    out << "\n";
    return 0;
}

}  // namespace

// Patch requires four positionals because both forms are an action plus three paths. Backups
// allows none so that --orphans can stand alone, and Backups checks the ROM itself.
std::vector<CommandSpec> ShareCommands()
{
    return {
        {.Name = QStringLiteral("playtest"),
         .Summary = QStringLiteral(
             "Writes the play-test copy that F9 gives the emulator: a new game in the area."),
         .Forms = {QStringLiteral("ROM AREA OUT.nes [--page=N]")},
         .Parameters = {RomArgument(), AreaArgument(),
                        Argument("OUT.nes", "the copy, never the ROM itself; - for standard "
                                            "output")},
         .Options = {Valued("page", "N",
                            "enters at page N (0 to 15): the game drops the player in the middle "
                            "of that page, safe or not")},
         .MinPositional = 3,
         .MaxPositional = 3,
         .Expected = QStringLiteral("expected ROM AREA OUT.nes"),
         .Run = Playtest},
        {.Name = QStringLiteral("patch"),
         .Summary = QStringLiteral("Makes an IPS or BPS patch from two images, or applies one."),
         .Forms = {QStringLiteral("make ORIGINAL MODIFIED OUT.ips|OUT.bps|- [--format=ips|bps]"),
                   QStringLiteral("apply SOURCE PATCH OUT")},
         .Parameters = {Argument("make", "writes the patch from ORIGINAL to MODIFIED, in the "
                                         "format the name of the patch gives"),
                        Argument("apply", "applies PATCH (IPS or BPS) to SOURCE and writes the "
                                          "result into OUT"),
                        Argument("OUT", "the patch or the patched image; - for standard output")},
         .Options = {Valued("format", "ips|bps",
                            "the patch's format, for a name that gives none (as -)")},
         .MinPositional = 4,
         .MaxPositional = 4,
         .Expected = QStringLiteral("expected make ORIGINAL MODIFIED OUT.ips|OUT.bps, or apply "
                                    "SOURCE PATCH OUT"),
         .Run = Patch},
        {.Name = QStringLiteral("backups"),
         .Summary = QStringLiteral("Lists the image's restore points, newest first, numbered."),
         .Forms = {QStringLiteral("ROM [--json]"), QStringLiteral("--orphans [--json]")},
         .Parameters = {RomArgument()},
         .Options = {JsonOption(),
                     Flag("orphans", "lists the restore points of images that no longer exist "
                                     "where they were written (moved or deleted)")},
         .MinPositional = 0,
         .MaxPositional = 1,
         .Expected = QStringLiteral("expected ROM, or --orphans"),
         .Run = Backups},
        {.Name = QStringLiteral("restore"),
         .Summary = QStringLiteral("Puts a restore point back; the file it replaces becomes one."),
         .Forms = {QStringLiteral("ROM BACKUP")},
         .Parameters = {RomArgument(),
                        Argument("BACKUP", "its number, file name or path, as backups lists it")},
         .MinPositional = 2,
         .MaxPositional = 2,
         .Expected = QStringLiteral("expected ROM BACKUP (a number, name or path that \"backups "
                                    "ROM\" lists)"),
         .Run = Restore},
    };
}

}  // namespace reshaper::cli
