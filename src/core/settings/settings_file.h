#pragma once

#include "core/common/outcome.h"

#include <QString>

namespace reshaper {

/**
 * The initialisation file "VEXAed.ini": sections in brackets, "key=value" lines. Reads answer the
 * empty text for a missing file, section or key; values are cut to 254 characters. A write changes
 * one value and leaves every other line of the file as it was.
 */
class SettingsFile {
public:
    explicit SettingsFile(QString path) : m_path(std::move(path)) {}

    /** The file in the per-user configuration folder ($XDG_CONFIG_HOME/reshaper/VEXAed.ini). */
    static QString DefaultPath();

    const QString &Path() const { return m_path; }

    QString ReadSetting(const QString &section, const QString &key) const;
    Outcome WriteSetting(const QString &section, const QString &key, const QString &value) const;

    /** Writes a number: a value that is not negative gets one leading blank, a negative one its sign. */
    Outcome WriteNumber(const QString &section, const QString &key, long long value) const;

private:
    QString m_path;
};

/** The decimal number at the start of \a text after leading blanks; 0 when there is none. */
long long LeadingNumber(const QString &text);

/** A number as the settings file writes it: " 5", " 0", "-1". */
QString SettingNumberText(long long value);

}  // namespace reshaper
