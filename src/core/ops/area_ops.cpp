#include "core/ops/area_ops.h"

#include "core/area/area_codec.h"
#include "core/editing/area_io.h"
#include "core/editing/area_json.h"
#include "core/rom/rom_file.h"

#include <algorithm>
#include <utility>

namespace reshaper {

namespace {

/**
 * Encodes \a next's document into the image and reads the area back from the bytes that will be
 * written, keeping the view position and the selection of \a next.
 */
Outcome EncodeAndReload(EditorState &next, ImageWriteContext &context)
{
    if (Outcome encoded = EncodeArea(next.Document, context.Variant, context.Rom); !encoded)
        return encoded;
    EditorState reloaded = next;
    if (Outcome loaded = LoadArea(reloaded, context.Rom); !loaded)
        return loaded;
    next.Rom = std::move(reloaded.Rom);
    next.Document = std::move(reloaded.Document);
    next.View.SelectedObject = std::min(next.View.SelectedObject, next.Document.ObjectCount());
    next.View.SelectedEnemy = std::min(next.View.SelectedEnemy, next.Document.EnemyCount());
    context.Refresh.AddArea(next.View.AreaIndex);
    return Outcome::Success();
}

ImageWriteOptions ForState(const EditorState &state, ImageWriteOptions options)
{
    if (!options.Variant)
        options.Variant = state.Rom.Variant;
    return options;
}

}  // namespace

WriteResult SaveAreaToImage(EditorState &state, const ImageWriteOptions &options)
{
    // Everything goes into a copy, so that a refused or failed save changes nothing.
    EditorState next = state;
    WriteResult result =
        WriteImage(state.Rom.RomPath, ForState(state, options),
                   [&next](ImageWriteContext &context) { return EncodeAndReload(next, context); });
    if (result)
        state = std::move(next);
    return result;
}

WriteResult PutAreaFromJson(EditorState &state, const AreaContent &content,
                            const ImageWriteOptions &options)
{
    EditorState next = state;
    WriteResult result = WriteImage(state.Rom.RomPath, ForState(state, options),
                                    [&next, &content](ImageWriteContext &context) {
                                        next.Rom.Variant = context.Variant;
                                        if (Outcome loaded = LoadArea(next, context.Rom); !loaded)
                                            return loaded;
                                        // The area keeps its place in the image.
                                        PutAreaContent(next.Document, content);
                                        return EncodeAndReload(next, context);
                                    });
    if (result)
        state = std::move(next);
    return result;
}

}  // namespace reshaper
