#pragma once

#include "core/common/outcome.h"

#include <QByteArray>
#include <QString>

namespace reshaper {

/**
 * Replaces the file at \a path with \a bytes so that a crash or a kill at any moment leaves the
 * old file or the new one, never a mixture: the bytes go to a temporary file beside it,
 * ".NAME.reshaper-XXXXXX", which is flushed to disk and renamed over the file. A symbolic link
 * is followed (the link stays a link); an existing file keeps its permissions. A failure removes
 * the temporary file, leaves the file as it was and names the reason the system gave.
 */
Outcome WriteFileAtomically(const QString &path, const QByteArray &bytes);

/**
 * Removes the temporary files that an interrupted WriteFileAtomically of \a path left behind
 * (exactly the pattern above, at least a minute old). Returns how many were removed.
 */
int RemoveStaleTemporaries(const QString &path);

}  // namespace reshaper
