#pragma once

#include "core/ops/image_write.h"

#include <functional>
#include <optional>

namespace reshaper {

class ActionContext;

/** One write of a command into the open image, made with the options it is given. */
using ImageWriteCall = std::function<WriteResult(const ImageWriteOptions &options)>;

/**
 * Runs \a write with the editor's write options: through its restore points, and only into the
 * file as the editor read it. When the file changed on disk since, the user is asked: overwrite
 * writes into the file as it is now; reload reads the image again and writes nothing; cancel
 * writes nothing. A written file becomes the one the editor knows. Returns the write's result,
 * or nothing when the user chose not to write (nothing to report then).
 */
std::optional<WriteResult> WriteIntoImage(ActionContext &context, const ImageWriteCall &write);

}  // namespace reshaper
