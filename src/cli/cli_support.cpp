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

Arguments Split(const QStringList &args, std::initializer_list<const char *> known)
{
    Arguments result;
    for (const QString &arg : args) {
        if (!arg.startsWith(QLatin1String("--"))) {
            result.Positional << arg;
            continue;
        }
        result.Flags << arg;
        const bool isKnown = std::any_of(known.begin(), known.end(), [&arg](const char *flag) {
            const QLatin1String name(flag);
            return name.endsWith(QLatin1Char('='))
                       ? arg.startsWith(name) && arg.size() > name.size()
                       : arg == name;
        });
        if (!isKnown && result.Unknown.isEmpty())
            result.Unknown = arg;
    }
    return result;
}

int RejectUnknownFlags(const Arguments &a, QTextStream &err)
{
    if (a.Unknown.isEmpty())
        return 0;
    return Fail(err, QStringLiteral("unknown option \"%1\"; nothing was done.").arg(a.Unknown));
}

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
    const QString prefix = QLatin1String(name) + QLatin1Char('=');
    for (const QString &flag : Flags)
        if (flag.startsWith(prefix))
            return flag.mid(prefix.size());
    return {};
}

Outcome Arguments::Number(const char *name, int low, int high, int &value) const
{
    const QString text = Value(name);
    if (text.isEmpty())
        return Outcome::Success();
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < low || number > high)
        return Outcome::Failure(QStringLiteral("%1 takes a whole number from %2 to %3, not \"%4\".")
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
    bool ok = false;
    area = text.toInt(&ok);
    if (!ok || area < 0 || area > kLastAreaIndex)
        return Outcome::Failure(
            QStringLiteral("\"%1\" is not an area number; areas are numbered 0 to %2.")
                .arg(text)
                .arg(kLastAreaIndex));
    return Outcome::Success();
}

int Fail(QTextStream &err, const QString &message)
{
    err << "reshaper-cli: " << message << "\n";
    return 1;
}

}  // namespace reshaper::cli
