#pragma once

#include <QStringList>

namespace reshaper {

/** How many images "Recent files" remembers (UserSettings::RecentFiles). */
inline constexpr int kRecentFileCount = 8;

/**
 * \a files with \a path put first, as an absolute path: an image opened again moves to the top
 * instead of showing twice, and the oldest falls off the end.
 */
QStringList WithRecentFile(QStringList files, const QString &path);

}  // namespace reshaper
