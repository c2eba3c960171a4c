#include "cli/cli_support.h"

#include "core/rom/rom_layout.h"

namespace reshaper::cli {

Arguments Split(const QStringList &args)
{
    Arguments result;
    for (const QString &arg : args)
        (arg.startsWith(QLatin1String("--")) ? result.Flags : result.Positional) << arg;
    return result;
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
    return rom.Open(path);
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
