#include "core/settings/recent_files.h"

#include "core/settings/settings_file.h"

#include <QDir>
#include <QFileInfo>

namespace reshaper {

namespace {

const QString kSection = QStringLiteral("Recent files");

QString Key(int i)
{
    return QStringLiteral("File%1").arg(i + 1);
}

}  // namespace

QStringList ReadRecentFiles(const SettingsFile &settings)
{
    QStringList files;
    for (int i = 0; i < kRecentFileCount; ++i) {
        const QString path = settings.ReadSetting(kSection, Key(i)).trimmed();
        if (!path.isEmpty() && !files.contains(path))
            files << path;
    }
    return files;
}

void WriteRecentFiles(SettingsFile &settings, const QStringList &files)
{
    for (int i = 0; i < kRecentFileCount; ++i) {
        const QString path = files.value(i);
        // A key that holds nothing and had nothing is left out of the file.
        if (!path.isEmpty() || !settings.ReadSetting(kSection, Key(i)).isEmpty())
            settings.SetSetting(kSection, Key(i), path);
    }
}

QStringList WithRecentFile(QStringList files, const QString &path)
{
    // Absolute, so that the entry names the same file from any folder the editor starts in.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kRecentFileCount)
        files.removeLast();
    return files;
}

}  // namespace reshaper
