#pragma once

#include <QString>

namespace reshaper {

/**
 * True when both paths name one file: the same device and inode once links are followed, so a
 * symbolic link, a hard link or another spelling of a path is that file. A path without a file
 * is no other file.
 */
bool IsSameFile(const QString &a, const QString &b);

}  // namespace reshaper
