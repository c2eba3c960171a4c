/*
 * Shared helpers of the command handlers: they parse area numbers and option values, open an
 * image, turn write results into messages and exit statuses, and write output files after flushing
 * what was printed. Fail and UsageError print with one prefix and return the exit status, so a
 * handler can return their result directly.
 */
#include "cli/cli_support.h"

#include "cli/png_writer.h"

#include "core/rom/rom_layout.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace reshaper::cli {

// Every picture is encoded and checked before anything is written, so a folder in the way or a
// failed encoding stops the command with no file written.
Outcome WritePngFiles(QTextStream &out, const QList<QPair<QString, QImage>> &pictures,
                      const QStringList &inputs)
{
    std::vector<OutputFile> files;
    for (const auto &[path, image] : pictures) {
        if (QFileInfo(path).isDir())
            return Outcome::Failure(
                QStringLiteral("cannot write %1: a folder of that name is in the way").arg(path));
        const QByteArray png = EncodePng(image);
        if (png.isEmpty())
            return Outcome::Failure(
                QStringLiteral("cannot write %1: the picture cannot be encoded").arg(path));
        files.push_back({path, png});
    }
    // Flushed first, so text printed so far comes before any PNG bytes sent to standard output.
    out.flush();
    return WriteOutputFiles(files, inputs);
}

Outcome WriteOutput(QTextStream &out, const QString &path, const QByteArray &bytes,
                    const QStringList &inputs)
{
    // What the command printed so far comes first on standard output.
    out.flush();
    return WriteOutputFile(path, bytes, inputs);
}

bool IsStandardStream(const QString &path)
{
    const OutputKind kind = OutputKindOf(path);
    return kind == OutputKind::StandardOutput || kind == OutputKind::Descriptor;
}

// With --no-backup the pointer is null; otherwise it points at the caller's keeper, which must
// stay alive through the write.
ImageWriteOptions WriteOptions(const Arguments &a, RestorePointKeeper &keeper)
{
    ImageWriteOptions options;
    options.RestorePoints = a.Has("no-backup") ? nullptr : &keeper;
    return options;
}

int FailWrite(QTextStream &err, const WriteResult &result, const QString &caption)
{
    // With an empty caption, or a status other than Refused, the message is printed alone.
    if (result.Status == WriteStatus::Refused && !caption.isEmpty())
        return Fail(err, caption + QLatin1Char(' ') + result.Message);
    return Fail(err, result.Message);
}

void NoteWrite(QTextStream &err, const WriteResult &result)
{
    if (!result.Note.isEmpty())
        err << "reshaper-cli: " << result.Note << "\n";
}

QString Arguments::Value(const char *name) const
{
    // Options keeps every value given, and the last one wins: --scale=2 --scale=3 gives 3.
    const QStringList values = Options.value(QLatin1String(name));
    return values.isEmpty() ? QString() : values.last();
}

Outcome Arguments::Number(const char *name, int low, int high, int &value) const
{
    // An absent option leaves value as the caller set it, so the caller's default stands.
    if (!Has(name))
        return Outcome::Success();
    const QString text = Value(name);
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < low || number > high)
        return Outcome::Failure(
            QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\".")
                .arg(QLatin1String(name))
                .arg(low)
                .arg(high)
                .arg(text));
    value = number;
    return Outcome::Success();
}

Outcome OpenImage(const QString &path, RomTables &tables, RomFile &rom)
{
    tables.RomPath = path;
    return OpenRecognisedImage(path, rom, tables.Variant);
}

bool IsOpenRefusal(const QString &message)
{
    return message.startsWith(QLatin1String("Can't open ROM image!"));
}

// A "0x" prefix or an "h" suffix selects base 16 and is stripped, so "0x18", "18h" and "24" all
// give 24. "0x" or "h" alone leaves no digits and fails, as do " 24" and "+24".
bool ParseNumber(const QString &text, int &number)
{
    QStringView digits = text;
    int base = 10;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        digits = digits.mid(2);
        base = 16;
    } else if (text.endsWith(QLatin1Char('h'), Qt::CaseInsensitive)) {
        digits.chop(1);
        base = 16;
    }
    // Digits only: toInt would also take a sign and blanks around the number.
    const bool plain = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [&](QChar c) {
        return c.isDigit() || (base == 16 && QStringLiteral("abcdefABCDEF").contains(c));
    });
    bool ok = false;
    // A text that is not plain digits gives -1 without calling toInt.
    number = plain ? digits.toInt(&ok, base) : -1;
    return ok;
}

Outcome ParseArea(const QString &text, int &area)
{
    // The editor shows area numbers in hexadecimal ("0Ah"); scripts count in decimal.
    const bool ok = ParseNumber(text, area);
    // A number that parses but lies outside 0..kLastAreaIndex gets the same message as one that
    // does not parse.
    if (!ok || area < 0 || area > kLastAreaIndex)
        return Outcome::Failure(QStringLiteral("\"%1\" is not an area number; areas are numbered "
                                               "0 to %2 (decimal, or hexadecimal as 0x%3 or %3h).")
                                    .arg(text)
                                    .arg(kLastAreaIndex)
                                    .arg(HexByte(kLastAreaIndex)));
    return Outcome::Success();
}

int Fail(QTextStream &err, const QString &message)
{
    err << "reshaper-cli: " << message << "\n";
    return kExitRefused;
}

// Fail and UsageError print alike; only the returned status differs, 1 for a refusal and 2 for a
// usage error.
int UsageError(QTextStream &err, const QString &message)
{
    err << "reshaper-cli: " << message << "\n";
    return kExitUsage;
}

}  // namespace reshaper::cli
