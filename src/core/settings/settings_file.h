#pragma once

#include "core/common/outcome.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace reshaper {

/**
 * The initialisation file "VEXAed.ini": sections in brackets, "key=value" lines. The file is read
 * once (Load) and written once (Save, atomically); every line the program does not set is kept
 * byte for byte, whatever its encoding. Reads answer the empty text for a missing file, section
 * or key; values are cut to 254 characters. A file over 1 MB is not a settings file the program
 * wrote: it is treated as absent and left as it is (a line on standard error says so).
 */
class SettingsFile {
public:
    explicit SettingsFile(QString path) : m_path(std::move(path)) {}

    /** The file in the per-user configuration folder ($XDG_CONFIG_HOME/reshaper/VEXAed.ini). */
    static QString DefaultPath();
    /** Largest file that is read. */
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    const QString &Path() const { return m_path; }

    /** Reads the file (again); what was set and not saved is forgotten. */
    void Load();
    /** Takes \a text as the file's contents (what Load does once it has read the file). */
    void LoadText(const QByteArray &text);
    /** The contents Save writes. */
    QByteArray Text() const;

    QString ReadSetting(const QString &section, const QString &key) const;
    /** Sets a value in memory; Save writes it. */
    void SetSetting(const QString &section, const QString &key, const QString &value);
    /** Sets a number: a value that is not negative gets one leading blank, a negative one its sign. */
    void SetNumber(const QString &section, const QString &key, long long value);

    /** Writes the file once, atomically, when anything was set; creates its folder as needed. */
    Outcome Save();

private:
    void EnsureLoaded() const;
    int FindSection(const QString &section) const;
    int FindKey(int sectionLine, const QString &key) const;

    QString m_path;
    /** The file's lines, each without its '\n' (a '\r' before it stays part of the line). */
    mutable QList<QByteArray> m_lines;
    mutable bool m_loaded = false;
    /** The file's last line when it did not end with a line break; it keeps none if it stays last. */
    mutable QByteArray m_openLastLine;
    mutable bool m_endsOpen = false;
    mutable bool m_tooLarge = false;
    bool m_changed = false;
};

/** The decimal number at the start of \a text after leading blanks; 0 when there is none. */
long long LeadingNumber(const QString &text);

/** A number as the settings file writes it: " 5", " 0", "-1". */
QString SettingNumberText(long long value);

}  // namespace reshaper
