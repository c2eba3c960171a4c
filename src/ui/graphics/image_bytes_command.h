#pragma once

#include <QUndoCommand>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace reshaper {

/** Bytes of an image by offset. */
using ImageBytes = std::vector<std::pair<qint64, std::uint8_t>>;

/**
 * One undo step of the Graphics window: bytes of its image before and after. Steps of one
 * pencil drag (the same stroke number, above 0) merge into one.
 */
class ImageBytesCommand : public QUndoCommand {
public:
    using PutBytes = std::function<void(const ImageBytes &)>;
    ImageBytesCommand(PutBytes put, ImageBytes before, ImageBytes after, const QString &name,
                      int stroke);
    void undo() override { m_put(m_before); }
    void redo() override { m_put(m_after); }
    int id() const override { return m_stroke > 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    PutBytes m_put;
    ImageBytes m_before;
    ImageBytes m_after;
    int m_stroke = 0;
};

}  // namespace reshaper
