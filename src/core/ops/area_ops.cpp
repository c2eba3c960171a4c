/*
 * Saves an open area, or JSON content put into it, into the image file through WriteImage, then
 * reloads the area from the bytes just written. Both entry points work on a copy of the OpenArea
 * and move it back only when the write succeeds. On refusal or failure the caller's area is left
 * as it was. The encode-and-reload step also adds the changed area to the write's refresh.
 */
#include "core/ops/area_ops.h"

#include "core/area/area_codec.h"
#include "core/editing/area_io.h"
#include "core/editing/area_json.h"
#include "core/rom/rom_file.h"

#include <utility>

namespace reshaper {

namespace {

/** Encodes \a next's document into the image and reads the area back from the bytes written. */
Outcome EncodeAndReload(OpenArea &next, ImageWriteContext &context)
{
    if (Outcome encoded = EncodeArea(next.Document, context.Variant, context.Rom); !encoded)
        return encoded;
    // The reload starts from an empty document with the same image and index, so the result comes
    // from the written bytes alone.
    OpenArea reloaded{next.Rom, next.Index, {}};
    if (Outcome loaded = LoadArea(reloaded, context.Rom); !loaded)
        return loaded;
    // next is replaced only after both the encode and the reload succeed.
    next = std::move(reloaded);
    context.Refresh.AddArea(next.Index);
    return Outcome::Success();
}

ImageWriteOptions ForArea(const OpenArea &area, ImageWriteOptions options)
{
    // A variant given in the options wins; otherwise the area's own image variant is used.
    if (!options.Variant)
        options.Variant = area.Rom.Variant;
    return options;
}

}  // namespace

WriteResult SaveAreaToImage(OpenArea &area, const ImageWriteOptions &options)
{
    // Everything goes into a copy, so that a refused or failed save changes nothing.
    OpenArea next = area;
    WriteResult result =
        WriteImage(area.Rom.RomPath, ForArea(area, options),
                   [&next](ImageWriteContext &context) { return EncodeAndReload(next, context); });
    if (result)
        area = std::move(next);
    return result;
}

WriteResult PutAreaFromJson(OpenArea &area, const AreaContent &content,
                            const ImageWriteOptions &options)
{
    OpenArea next = area;
    WriteResult result = WriteImage(area.Rom.RomPath, ForArea(area, options),
                                    [&next, &content](ImageWriteContext &context) {
                                        // The variant the write context settled on is taken before
                                        // loading, so the area is read as the image now stands.
                                        next.Rom.Variant = context.Variant;
                                        // The area is read again inside the write, so the content
                                        // goes into the image as it is at write time, not as it
                                        // was when the area was opened.
                                        if (Outcome loaded = LoadArea(next, context.Rom); !loaded)
                                            return loaded;
                                        // The area keeps its place in the image.
                                        PutAreaContent(next.Document, content);
                                        return EncodeAndReload(next, context);
                                    });
    if (result)
        area = std::move(next);
    return result;
}

Outcome SaveArea(OpenArea &area, RestorePointKeeper *restorePoints)
{
    ImageWriteOptions options;
    options.RestorePoints = restorePoints;
    return SaveAreaToImage(area, options).ToOutcome();
}

}  // namespace reshaper
