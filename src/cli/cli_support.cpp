#include "cli/cli_support.h"

#include "core/rom_layout.h"

namespace reshaper::cli {

Arguments Split(const QStringList &args)
{
    Arguments result;
    for (const QString &arg : args)
        (arg.startsWith(QLatin1String("--")) ? result.Flags : result.Positional) << arg;
    return result;
}

Outcome OpenImage(const QString &path, EditorState &state, RomFile &rom)
{
    state.RomPath = path;
    state.Variant = VariantFromPath(path);
    return rom.Open(path);
}

Outcome ParseArea(const QString &text, int &area)
{
    bool ok = false;
    area = text.toInt(&ok);
    if (!ok || area < 0 || area > kLastAreaIndex)
        return Outcome::Failure(QStringLiteral("\"%1\" is not an area number; areas are numbered 0 to %2.")
                                    .arg(text)
                                    .arg(kLastAreaIndex));
    return Outcome::Success();
}

QString HexText(qint64 value)
{
    return value < 0 ? QLatin1Char('-') + QString::number(-value, 16).toUpper()
                     : QString::number(value, 16).toUpper();
}

}  // namespace reshaper::cli
