#pragma once

#include "core/editing/area_io.h"
#include "core/ops/image_write.h"

namespace reshaper {

struct AreaContent;
class RestorePointKeeper;

/**
 * Saves \a area's document into the image at `RomPath` through WriteImage and reloads it from
 * the bytes written. A refused save ("Can't save area!" and the object at fault) changes neither
 * the file nor \a area. The refresh names the area.
 */
WriteResult SaveAreaToImage(OpenArea &area, const ImageWriteOptions &options);

/**
 * SaveAreaToImage with the default options; with \a restorePoints the write goes through it (the
 * editor's first write of a run makes a restore point first).
 */
Outcome SaveArea(OpenArea &area, RestorePointKeeper *restorePoints = nullptr);

/**
 * Reads area `Index` of the image at `RomPath`, puts \a content into it (the area keeps its
 * place) and saves it, all under one lock. On success \a area holds the area as saved.
 */
WriteResult PutAreaFromJson(OpenArea &area, const AreaContent &content,
                            const ImageWriteOptions &options);

}  // namespace reshaper
