#pragma once

#include "core/gamedata/character_table.h"

#include <QPoint>

#include <array>

namespace reshaper {

inline constexpr int kPreviewFrameCount = 9;
/** Width and height of one frame's cell on the preview sheet. */
inline constexpr int kPreviewCellWidth = 16;
inline constexpr int kPreviewCellHeight = 40;

/** How long frames 1..9 (entries 0..8) show, in milliseconds. */
using PreviewDurations = std::array<int, kPreviewFrameCount>;

/**
 * The frame durations of a character's pick-up motion: standing 1000 ms, bending 83 ms (five
 * screen frames), then the six pick-up times of \a record from the last to the first, each a
 * count of screen frames of 1/60 s (0 counts as 1), and holding overhead 500 ms.
 */
PreviewDurations PreviewFrameDurations(const CharacterRecord &record);

/** The preview's frame (1..9) and the clock time at which that frame began. */
struct PreviewAnimation {
    int Frame = 1;
    qint64 FrameStart = 0;
};

/**
 * Brings \a animation to the clock time \a now: while the time since the frame's start exceeds
 * the frame's duration, the start moves on by that duration (not to \a now) and the next frame
 * follows, 9 wrapping to 1. The frame is thus a matter of the clock alone, however often or
 * seldom this is called.
 */
void AdvancePreview(PreviewAnimation &animation, qint64 now, const PreviewDurations &durations);

/** The top-left corner of the cell of \a frame (1..9) for dialog slot \a slot on the sheet. */
QPoint PreviewCell(int slot, int frame);

}  // namespace reshaper
