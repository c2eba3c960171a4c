/*
 * Reads, edits and writes the settings file while keeping every line the program does not set
 * exactly as it was. The bytes are split into m_lines on first use: EnsureLoaded calls Load, or a
 * caller hands the text to LoadText. A lookup finds the first bracketed section with the name,
 * then scans for the key until the next header; both names are matched without regard to case.
 * SetSetting rewrites or inserts a single line. Save joins the lines with Text and passes them to
 * the atomic writer only when something changed, the file was not oversized, and it belongs to
 * this user and can be replaced.
 */
#include "core/settings/settings_file.h"

#include "core/common/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

namespace reshaper {

namespace {

// ReadSetting cuts every value it returns to this many characters.
constexpr int kMaxValueLength = 254;

/** The line without a '\r' that ended it in a file written with CR LF. */
QByteArray Bare(const QByteArray &line)
{
    // Only one '\r' is dropped, so "a=1\r\r" reads as "a=1\r".
    return line.endsWith('\r') ? line.chopped(1) : line;
}

/** Section name of a "[name]" line, or a null string for any other line. */
QString SectionOf(const QByteArray &line)
{
    // Blanks around the brackets and inside them are ignored: "  [ Options ]\r" gives "Options".
    const QByteArray t = Bare(line).trimmed();
    if (t.startsWith('[') && t.endsWith(']'))
        return QString::fromLatin1(t.mid(1, t.size() - 2).trimmed());
    return {};
}

/** Key of a "key=value" line, or a null string. */
QString KeyOf(const QByteArray &line)
{
    const QByteArray bare = Bare(line);
    const int eq = bare.indexOf('=');
    // A line beginning with ';' is a comment even if it holds '=', so a commented-out key is never
    // found or replaced.
    if (eq < 0 || bare.trimmed().startsWith(';'))
        return {};
    return QString::fromLatin1(bare.left(eq).trimmed());
}

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void Note(const QString &text)
{
    std::fprintf(stderr, "reshaper: %s\n", qPrintable(text));
}

}  // namespace

QString SettingsFile::DefaultPath()
{
    // Without a writable configuration location, the path falls back to ".config" under the home
    // folder.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/reshaper/VEXAed.ini");
}

void SettingsFile::Load()
{
    // All state is reset before the open is tried, so a file that cannot be opened (for example a
    // missing one) reads as an empty file with no unsaved changes.
    m_lines.clear();
    m_loaded = true;
    m_endsOpen = false;
    m_tooLarge = false;
    m_changed = false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // An oversized file leaves m_lines empty and sets m_tooLarge, which later makes Save write
    // nothing.
    if (file.size() > kMaxFileSize) {
        m_tooLarge = true;
        Note(QStringLiteral("the settings file \"%1\" is larger than 1 MB, so it is not one this "
                            "program wrote; it is ignored and left as it is.")
                 .arg(m_path));
        return;
    }
    LoadText(file.readAll());
}

void SettingsFile::LoadText(const QByteArray &text)
{
    m_lines.clear();
    m_loaded = true;
    m_endsOpen = false;
    m_changed = false;
    if (text.isEmpty())
        return;
    // Splitting "a\nb\n" gives "a", "b" and "", so the last empty piece is dropped. "a\nb" gives
    // "a", "b"; that file is remembered as ending open, with "b" as its last line.
    m_lines = text.split('\n');
    if (text.endsWith('\n')) {
        m_lines.removeLast();
    } else {
        m_endsOpen = true;
        m_openLastLine = m_lines.last();
    }
}

// Loading is lazy and happens from const readers, which is why the line fields are mutable.
void SettingsFile::EnsureLoaded() const
{
    if (!m_loaded)
        const_cast<SettingsFile *>(this)->Load();
}

int SettingsFile::FindSection(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString name = SectionOf(m_lines[i]);
        if (!name.isNull() && SameName(name, section))
            return i;
    }
    return -1;
}

int SettingsFile::FindKey(int sectionLine, const QString &key) const
{
    // The scan stops at the next section header, so a key with the same name in a later section is
    // never taken.
    for (int i = sectionLine + 1; i < m_lines.size(); ++i) {
        if (!SectionOf(m_lines[i]).isNull())
            break;
        if (SameName(KeyOf(m_lines[i]), key))
            return i;
    }
    return -1;
}

QString SettingsFile::ReadSetting(const QString &section, const QString &key) const
{
    EnsureLoaded();
    const int sectionLine = FindSection(section);
    const int line = sectionLine < 0 ? -1 : FindKey(sectionLine, key);
    if (line < 0)
        return {};
    const QByteArray bare = Bare(m_lines[line]);
    // Text after the first '=' is the value; a value wrapped in double quotes loses the quotes.
    // For example 'Emulator = "fceux"' gives fceux.
    QString value = QString::fromUtf8(bare.mid(bare.indexOf('=') + 1)).trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value.left(kMaxValueLength);
}

void SettingsFile::SetSetting(const QString &section, const QString &key, const QString &value)
{
    EnsureLoaded();
    QString clean = value;
    // Line breaks are stripped so that a value can never split into a second line or start a new
    // section.
    clean.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    // New lines follow the file's own line ends.
    const bool crlf = !m_lines.isEmpty() && m_lines.first().endsWith('\r');
    const QByteArray end = crlf ? QByteArray("\r") : QByteArray();
    const QByteArray entry = key.toUtf8() + '=' + clean.toUtf8();
    int sectionLine = FindSection(section);
    if (sectionLine < 0) {
        m_lines << ('[' + section.toUtf8() + ']' + end) << (entry + end);
    } else if (const int line = FindKey(sectionLine, key); line >= 0) {
        // A replaced line keeps its own '\r'. Setting the same text it already holds leaves
        // m_changed as it was, so an unchanged file is not rewritten.
        const QByteArray replaced = entry + (m_lines[line].endsWith('\r') ? "\r" : "");
        if (m_lines[line] == replaced)
            return;
        m_lines[line] = replaced;
    } else {
        // After the section's last line that is not blank.
        int insertAt = sectionLine + 1;
        // Blank lines at the end of a section stay after the new entry. With "[A]", "a=1", "" and
        // "[B]", insertAt ends at 2, which puts the entry before the blank line.
        for (int i = sectionLine + 1; i < m_lines.size() && SectionOf(m_lines[i]).isNull(); ++i)
            if (!Bare(m_lines[i]).trimmed().isEmpty())
                insertAt = i + 1;
        m_lines.insert(insertAt, entry + end);
    }
    m_changed = true;
}

void SettingsFile::SetNumber(const QString &section, const QString &key, long long value)
{
    SetSetting(section, key, SettingNumberText(value));
}

QByteArray SettingsFile::Text() const
{
    EnsureLoaded();
    QByteArray text = m_lines.join('\n');
    // The final line break is left off only while the line that had none is still last; a line
    // appended after it gets one.
    if (!m_lines.isEmpty() && !(m_endsOpen && m_lines.last() == m_openLastLine))
        text += '\n';
    return text;
}

namespace {

/**
 * A settings file is the user's own: one that is read-only, or that belongs to another user
 * (root's, or another user's that root runs the editor for), is left as it is.
 */
Outcome CheckSettingsWritable(const QString &path)
{
    struct stat info {};
    // A path that cannot be stat'ed is taken as a file still to be made, so nothing blocks the
    // first save.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return Outcome::Success();  // a new file
    const QString shown = QDir::toNativeSeparators(path);
    if (info.st_uid != ::geteuid())
        return Outcome::Failure(QStringLiteral("The settings file \"%1\" belongs to another user; "
                                               "the settings were not saved.")
                                    .arg(shown));
    if (!CheckReplaceable(path))
        return Outcome::Failure(
            QStringLiteral("The settings file \"%1\" is read-only; the settings were not saved.")
                .arg(shown));
    return Outcome::Success();
}

}  // namespace

Outcome SettingsFile::Save()
{
    // A file that was too large to read is never overwritten. This is reported on standard error
    // only, and the caller sees success.
    if (m_tooLarge) {
        Note(
            QStringLiteral("the settings were not saved: \"%1\" is larger than 1 MB.").arg(m_path));
        return Outcome::Success();
    }
    if (!m_changed)
        return Outcome::Success();
    const QByteArray text = Text();
    // The folder is made before the ownership check, because the atomic write needs it in place.
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return Outcome::Failure(
            QStringLiteral("The folder of the settings file \"%1\" cannot be made.").arg(m_path));
    if (Outcome writable = CheckSettingsWritable(m_path); !writable)
        return writable;
    RemoveStaleTemporaries(m_path);
    if (Outcome written = WriteFileAtomically(m_path, text); !written)
        return written;
    m_changed = false;
    // After the write, the file ends open only if the line that lacked a break is still last,
    // because that is what Text wrote.
    m_endsOpen = m_endsOpen && m_lines.last() == m_openLastLine;
    return Outcome::Success();
}

long long LeadingNumber(const QString &text)
{
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    // Only one sign is taken: "-12x" gives -12, and "--3" gives 0.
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
    // A value that is not negative gets a leading blank in place of a sign: 5 gives " 5", and -1
    // gives "-1".
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

}  // namespace reshaper
