#include "core/settings/recent_files.h"

#include <QDir>
#include <QFileInfo>

namespace reshaper {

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
