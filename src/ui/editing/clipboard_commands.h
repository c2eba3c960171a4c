#pragma once

#include <QPoint>

#include <optional>

namespace reshaper {

class ActionContext;
class ActionRegistry;

/**
 * Adds the entries that act on the selection: Delete, Copy, Cut and Paste. The clipboard is the
 * system's, so items go between areas and between running editors.
 */
void RegisterClipboardActions(ActionRegistry &registry);

/** Deletes the selection of the current mode as one undo step. */
void DeleteSelection(ActionContext &context);
/** Puts the selection on the clipboard; a note says when nothing is selected. */
void CopySelection(ActionContext &context);
/** Copy, then delete the selection as one undo step. */
void CutSelection(ActionContext &context);
/**
 * Pastes the clipboard's items with their top-left cell at \a cell: by default the cell under the
 * pointer, or one cell right of where they were copied when the pointer is off the view. A
 * refusal or clipboard content of another kind is told and changes nothing.
 */
void PasteItemsAt(ActionContext &context, std::optional<QPoint> cell);
void PasteAtPointer(ActionContext &context);

}  // namespace reshaper
