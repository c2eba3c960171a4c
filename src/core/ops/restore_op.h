#pragma once

#include "core/ops/image_write.h"

namespace reshaper {

/**
 * Puts the restore point \a backupPath back into the image at \a romPath through WriteImage
 * (the lock held, a file the user can't write refused, the current bytes not required to be an
 * image of the game). The file as it is becomes a restore point first, every time; the keeper
 * of \a options is used, or one of the default folder when it has none. A failed write removes
 * that restore point again. Everything must be read again afterwards.
 */
WriteResult RestoreImage(const QString &romPath, const QString &backupPath,
                         const ImageWriteOptions &options);

}  // namespace reshaper
