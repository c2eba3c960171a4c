/*
 * Decides whether two paths name one file by passing them to std::filesystem::equivalent, each
 * converted to the platform's native path form first.
 */
#include "core/common/file_identity.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace reshaper {

namespace {

std::filesystem::path FileSystemPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

}  // namespace

bool IsSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    std::error_code error;
    const bool same = std::filesystem::equivalent(FileSystemPath(a), FileSystemPath(b), error);
    // Errors come back through error instead of being thrown; when one is set, same is ignored and
    // the answer is false.
    return !error && same;
}

}  // namespace reshaper
