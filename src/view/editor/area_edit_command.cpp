/*
 * Keeps an undo step as whole snapshots of the area before and after an edit, and restores them
 * through the Editor. A command is pushed after its edit is made, so its first redo is skipped.
 * Consecutive commands with equal merge keys fold into a single step.
 */
#include "view/editor/area_edit_command.h"

namespace reshaper {

namespace {

// Every command with a merge key shares this id, so the stack asks mergeWith, and the key itself
// decides.
constexpr int kMergeableEdit = 1;

}  // namespace

AreaEditCommand::AreaEditCommand(Editor &editor, const QString &name, AreaSnapshot before,
                                 AreaSnapshot after, const MergeKey &merge)
    : QUndoCommand(name),
      m_editor(editor),
      m_before(std::move(before)),
      m_after(std::move(after)),
      m_merge(merge)
{
}

void AreaEditCommand::undo()
{
    // While the editor moves the stack's index silently, the document is left as it is.
    if (!m_editor.IsRestoringSilently())
        m_editor.RestoreSnapshot(m_before);
}

void AreaEditCommand::redo()
{
    // QUndoStack::push calls redo at once, and the edit is already in the document.
    if (m_done) {
        m_done = false;
        return;
    }
    if (!m_editor.IsRestoringSilently())
        m_editor.RestoreSnapshot(m_after);
}

int AreaEditCommand::id() const
{
    return m_merge.Of == MergeKey::Kind::None ? -1 : kMergeableEdit;
}

bool AreaEditCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const AreaEditCommand *>(other);
    const MergeKey &a = m_merge;
    const MergeKey &b = next->m_merge;
    if (a.Of != b.Of || a.Target != b.Target || a.Index != b.Index || a.Serial != b.Serial)
        return false;
    // Key repeats merge only auto-repeated presses, so each fresh press stays a step of its own.
    if (a.Of == MergeKey::Kind::KeyRepeat && !b.AutoRepeat)
        return false;
    // The merged step keeps its own before and takes the later command's after.
    m_after = next->m_after;
    // A drag that ends where it began leaves nothing to undo.
    setObsolete(m_after.Document == m_before.Document);
    return true;
}

}  // namespace reshaper
