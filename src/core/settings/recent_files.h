#pragma once

#include <QStringList>

namespace reshaper {

class SettingsFile;

/** How many images "Recent files" remembers. */
inline constexpr int kRecentFileCount = 8;

/**
 * The images opened last, newest first, as the settings file keeps them in a section of their
 * own ("[Recent files]", keys File1 to File8). Empty keys and repeats are skipped.
 */
QStringList ReadRecentFiles(const SettingsFile &settings);

/** Writes \a files (at most kRecentFileCount) and clears the keys of a longer list written before. */
void WriteRecentFiles(SettingsFile &settings, const QStringList &files);

/**
 * \a files with \a path put first, as an absolute path: an image opened again moves to the top
 * instead of showing twice, and the oldest falls off the end.
 */
QStringList WithRecentFile(QStringList files, const QString &path);

}  // namespace reshaper
