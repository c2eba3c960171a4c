#pragma once

#include "view/editor/editor.h"

#include <QUndoCommand>

namespace reshaper {

/**
 * One undo step: the area before and after an edit. A document is a few kilobytes, so a
 * snapshot is cheaper and simpler than recording what each edit did.
 */
class AreaEditCommand : public QUndoCommand {
public:
    AreaEditCommand(Editor &editor, const QString &name, AreaSnapshot before, AreaSnapshot after,
                    const MergeKey &merge);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    const AreaSnapshot &Before() const { return m_before; }
    const AreaSnapshot &After() const { return m_after; }

private:
    Editor &m_editor;
    AreaSnapshot m_before;
    AreaSnapshot m_after;
    MergeKey m_merge;
    /** The edit has already been made when the command is pushed. */
    bool m_done = true;
};

}  // namespace reshaper
