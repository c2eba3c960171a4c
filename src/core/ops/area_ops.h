#pragma once

#include "core/editing/editor_state.h"
#include "core/ops/image_write.h"

namespace reshaper {

struct AreaContent;

/**
 * Saves the current area (`AreaIndex`, `Document`) into the image at `RomPath` through
 * WriteImage and reloads it from the bytes written, keeping the view position and the
 * selection. A refused save ("Can't save area!" and the object at fault) changes neither the
 * file nor \a state. The refresh names the area.
 */
WriteResult SaveAreaToImage(EditorState &state, const ImageWriteOptions &options);

/**
 * Reads area `AreaIndex` of the image at `RomPath`, puts \a content into it (the area keeps its
 * place) and saves it, all under one lock. On success \a state holds the area as saved.
 */
WriteResult PutAreaFromJson(EditorState &state, const AreaContent &content,
                            const ImageWriteOptions &options);

}  // namespace reshaper
