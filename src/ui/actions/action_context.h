#pragma once

class QString;
class QWidget;

namespace reshaper {

class Editor;
class UserPrompts;
struct DataSharing;

/**
 * What a menu command may use of the window: the editor, the boxes, a parent for its dialogs and
 * the few steps every command shares. Commands see only this, never the window itself, so a
 * feature does not depend on the window that hosts it.
 */
class ActionContext {
public:
    virtual ~ActionContext() = default;

    virtual Editor &GetEditor() = 0;
    /** The boxes and dialogs; tests answer them. */
    virtual UserPrompts &Prompts() = 0;
    /** The parent of the command's dialogs and boxes. */
    virtual QWidget *Parent() = 0;
    /** Asks before unsaved changes are dropped ("Save changes to this area?"); false on Cancel. */
    virtual bool ConfirmDropChanges() = 0;
    /** Loads \a area after asking about unsaved changes; a failure is shown. */
    virtual void ChangeArea(int area) = 0;
    /** Saves the current area; a refusal is shown. Returns true when it was saved. */
    virtual bool SaveCurrentArea() = 0;
    /** The areas that share the current area's data, as the image file holds it. */
    virtual const DataSharing &CurrentSharing() = 0;
    /** A short note in the status bar that goes after \a milliseconds. */
    virtual void ShowStatusNote(const QString &text, int milliseconds) = 0;
};

}  // namespace reshaper
