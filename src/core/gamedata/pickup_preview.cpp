/*
 * Turns a character record's pick-up times into durations for the nine preview frames and steps a
 * preview animation along a clock with them; PreviewCell places a frame on the sheet.
 * AdvancePreview only moves the frame number and start time it is handed.
 */
#include "core/gamedata/pickup_preview.h"

#include <algorithm>
#include <numeric>

namespace reshaper {

namespace {

constexpr int kStandingMs = 1000;
constexpr int kBendingMs = 83;
constexpr int kOverheadMs = 500;

}  // namespace

PreviewDurations PreviewFrameDurations(const CharacterRecord &record)
{
    PreviewDurations d{};
    d[0] = kStandingMs;
    d[1] = kBendingMs;
    for (int i = 0; i < kPickupTimeCount; ++i) {
        // Frame 3 (entry 2) takes the record's last pick-up time, and so on backwards; a 0 counts
        // as one screen frame. Five frames give (5000 + 30) / 60 = 83 ms.
        const int frames = std::max(1, int(record[std::size_t(kPickupTimeCount - 1 - i)]));
        d[std::size_t(2 + i)] = (frames * 1000 + 30) / 60;  // to the nearest millisecond
    }
    d[8] = kOverheadMs;
    return d;
}

void AdvancePreview(PreviewAnimation &animation, qint64 now, const PreviewDurations &durations)
{
    animation.Frame = std::clamp(animation.Frame, 1, kPreviewFrameCount);
    // Whole turns of the motion are skipped at once, so that a long pause costs nothing.
    const qint64 turn = std::accumulate(durations.begin(), durations.end(), qint64(0),
                                        [](qint64 sum, int d) { return sum + std::max(1, d); });
    if (const qint64 elapsed = now - animation.FrameStart; turn > 0 && elapsed > turn)
        animation.FrameStart += (elapsed - 1) / turn * turn;
    for (;;) {
        const int duration = std::max(1, durations[std::size_t(animation.Frame - 1)]);
        if (now - animation.FrameStart <= duration)
            break;
        animation.FrameStart += duration;
        animation.Frame = animation.Frame % kPreviewFrameCount + 1;
    }
}

QPoint PreviewCell(int slot, int frame)
{
    return {kPreviewCellWidth * (frame + 2), kPreviewCellHeight * slot};
}

}  // namespace reshaper
