#include "cli/cli_support.h"

#include "cli/png_writer.h"

#include "core/common/atomic_file.h"
#include "core/rom/image_check.h"
#include "core/rom/rom_layout.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <vector>

namespace reshaper::cli {

Outcome WritePngFiles(const QList<QPair<QString, QImage>> &pictures)
{
    std::vector<std::unique_ptr<QSaveFile>> files;
    for (const auto &[path, image] : pictures) {
        if (QFileInfo(path).isDir())
            return Outcome::Failure(
                QStringLiteral("cannot write %1: a folder of that name is in the way").arg(path));
        auto file = std::make_unique<QSaveFile>(path);
        file->setDirectWriteFallback(false);
        if (!file->open(QIODevice::WriteOnly))
            return Outcome::Failure(
                QStringLiteral("cannot write %1: %2").arg(path, file->errorString()));
        const QByteArray png = EncodePng(image);
        if (png.isEmpty())
            return Outcome::Failure(
                QStringLiteral("cannot write %1: the picture cannot be encoded").arg(path));
        if (file->write(png) != png.size())
            return Outcome::Failure(
                QStringLiteral("cannot write %1: %2").arg(path, file->errorString()));
        if (!file->flush())
            return Outcome::Failure(
                QStringLiteral("cannot write %1: %2").arg(path, file->errorString()));
        files.push_back(std::move(file));
    }
    // Every picture is written out in full; now they take their places.
    for (auto &file : files)
        if (!file->commit())
            return Outcome::Failure(
                QStringLiteral("cannot write %1: %2").arg(file->fileName(), file->errorString()));
    return Outcome::Success();
}

QString Arguments::Value(const char *name) const
{
    const QStringList values = Options.value(QLatin1String(name));
    return values.isEmpty() ? QString() : values.last();
}

Outcome Arguments::Number(const char *name, int low, int high, int &value) const
{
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

Outcome OpenImage(const QString &path, EditorState &state, RomFile &rom)
{
    state.Rom.RomPath = path;
    state.Rom.Variant = VariantFromPath(path);
    if (Outcome opened = rom.Open(path); !opened)
        return Outcome::Failure(QStringLiteral("Can't open ROM image! ") + opened.Message);
    if (Outcome recognised = RecogniseImage(rom.Bytes(), state.Rom.Variant); !recognised)
        return Outcome::Failure(
            QStringLiteral("Can't open ROM image! %1: %2.").arg(path, recognised.Message));
    return Outcome::Success();
}

Outcome ParseArea(const QString &text, int &area)
{
    // The editor shows area numbers in hexadecimal ("0Ah"); scripts count in decimal.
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
    area = plain ? digits.toInt(&ok, base) : -1;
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

int UsageError(QTextStream &err, const QString &message)
{
    err << "reshaper-cli: " << message << "\n";
    return kExitUsage;
}

}  // namespace reshaper::cli
