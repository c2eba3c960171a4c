#include "core/settings/settings_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <limits>

namespace reshaper {

namespace {

constexpr int kMaxValueLength = 254;

QStringList ReadLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLocal8Bit(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

/** Section name of a "[name]" line, or a null string for any other line. */
QString SectionOf(const QString &line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return {};
}

/** Key of a "key=value" line, or a null string. */
QString KeyOf(const QString &line)
{
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || line.trimmed().startsWith(QLatin1Char(';')))
        return {};
    return line.left(eq).trimmed();
}

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString SettingsFile::DefaultPath()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/reshaper/VEXAed.ini");
}

QString SettingsFile::ReadSetting(const QString &section, const QString &key) const
{
    bool inSection = false;
    for (const QString &line : ReadLines(m_path)) {
        const QString name = SectionOf(line);
        if (!name.isNull()) {
            inSection = SameName(name, section);
            continue;
        }
        if (!inSection || !SameName(KeyOf(line), key))
            continue;
        QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return value.left(kMaxValueLength);
    }
    return {};
}

Outcome SettingsFile::WriteSetting(const QString &section, const QString &key,
                                   const QString &value) const
{
    QStringList lines = ReadLines(m_path);
    const QString entry =
        key + QLatin1Char('=') + QString(value).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    int sectionLine = -1;
    int insertAt = -1;
    bool inSection = false;
    bool done = false;
    for (int i = 0; i < lines.size() && !done; ++i) {
        const QString name = SectionOf(lines[i]);
        if (!name.isNull()) {
            if (inSection)
                break;
            inSection = SameName(name, section);
            if (inSection) {
                sectionLine = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!lines[i].trimmed().isEmpty())
            insertAt = i + 1;
        if (SameName(KeyOf(lines[i]), key)) {
            lines[i] = entry;
            done = true;
        }
    }
    if (!done) {
        if (sectionLine < 0) {
            lines << (QLatin1Char('[') + section + QLatin1Char(']')) << entry;
        } else {
            lines.insert(insertAt, entry);
        }
    }

    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return Outcome::Failure(QStringLiteral("The settings file \"%1\" cannot be written: %2")
                                    .arg(m_path, file.errorString()));
    file.write(lines.join(QLatin1Char('\n')).toLocal8Bit() + "\n");
    if (!file.commit())
        return Outcome::Failure(QStringLiteral("The settings file \"%1\" cannot be written: %2")
                                    .arg(m_path, file.errorString()));
    return Outcome::Success();
}

Outcome SettingsFile::WriteNumber(const QString &section, const QString &key, long long value) const
{
    return WriteSetting(section, key, SettingNumberText(value));
}

long long LeadingNumber(const QString &text)
{
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    constexpr long long kLimit = std::numeric_limits<int>::max();
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i)
        value = std::min(kLimit, value * 10 + (text[i].unicode() - '0'));
    return negative ? -value : value;
}

QString SettingNumberText(long long value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

}  // namespace reshaper
