/*
 * Stores one undo step as image bytes before and after an edit, written back through the function
 * it was given. Steps of one pencil stroke fold into the first step.
 */
#include "ui/graphics/image_bytes_command.h"

#include <algorithm>

namespace reshaper {

ImageBytesCommand::ImageBytesCommand(PutBytes put, ImageBytes before, ImageBytes after,
                                     const QString &name, int stroke)
    : QUndoCommand(name),
      m_put(std::move(put)),
      m_before(std::move(before)),
      m_after(std::move(after)),
      m_stroke(stroke)
{
}

bool ImageBytesCommand::mergeWith(const QUndoCommand *other)
{
    // The cast relies on QUndoStack offering only a command with the same id, which here means
    // another stroke step.
    const auto *next = static_cast<const ImageBytesCommand *>(other);
    if (next->m_stroke != m_stroke)
        return false;
    // A byte this step holds already keeps its first "before"; the later "after" wins.
    for (std::size_t i = 0; i < next->m_after.size(); ++i) {
        const qint64 offset = next->m_after[i].first;
        const auto same = [offset](const auto &b) { return b.first == offset; };
        if (auto after = std::find_if(m_after.begin(), m_after.end(), same);
            after != m_after.end()) {
            after->second = next->m_after[i].second;
            continue;
        }
        m_after.push_back(next->m_after[i]);
        // next->m_before[i] pairs with next->m_after[i] because PushBytes fills both lists in the
        // same order.
        m_before.push_back(next->m_before[i]);
    }
    return true;
}

}  // namespace reshaper
