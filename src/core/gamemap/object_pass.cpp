/*
 * Runs the object pass. It walks the area's records from byte 4 on, steps an object cursor by each
 * record's row nibble, and hands each object to DrawSizedObject or DrawSmallObject through an
 * ObjectPainter fixed to the cursor's page. Page-skip and reset records move the cursor, and the
 * other control records are stepped over. The counter in ObjectContext carries from object to
 * object and is returned at the end marker or at the first byte the pass cannot handle.
 */
#include "core/gamemap/object_pass.h"

#include "core/common/hex.h"
#include "core/gamemap/object_painter.h"

namespace reshaper {

namespace {

constexpr int kStarSkyType = 0x0E;
constexpr int kFirstSizedType = 0x30;
constexpr std::size_t kDoorPointerBytes = 2;

/** The object cursor: a page and a row offset, with the game's carry past row 14. */
struct ObjectCursor {
    int Page = 0;
    int Rows = 0;

    void Step(int y) { StepRows(Page, Rows, y); }
    void SkipPages(int pages)
    {
        Page = (Page + pages) & 0xFF;
        Rows = 0;
    }
};

}  // namespace

std::uint8_t RunObjectPass(const MapTables &tables, int world, int area, const LevelBytes &bytes,
                           std::uint8_t counter, MapMemory &memory, QString &warning)
{
    // CounterSetHere starts false: the counter passed in is the one left by whatever was built
    // before.
    ObjectContext context{tables, world, ReadMapHeader(bytes), area, counter, false, warning};
    ObjectCursor cursor;
    std::size_t i = 4;
    for (;;) {
        // A record cut short by the end of the data reads as 0xFF, so the loop always ends.
        const std::uint8_t b = bytes.RecordAt(i);
        if (b >= 0xF0) {
            switch (b) {
            case 0xF0:
            case 0xF1:
            case 0xF6: i += 2; break;
            case 0xF5: i += 3; break;
            case 0xF2: cursor.SkipPages(1), i += 1; break;
            case 0xF3: cursor.SkipPages(2), i += 1; break;
            case 0xF4: cursor = ObjectCursor{}, i += 1; break;
            case 0xFF: return context.Counter;
            default:
                NoteProblem(warning, QStringLiteral("byte %1 at byte %2 of the level data is no "
                                                    "object the game can handle; the map stops "
                                                    "there")
                                         .arg(HexByte(b))
                                         .arg(qulonglong(i)));
                return context.Counter;
            }
            continue;
        }
        // b holds the row step (high nibble) and the column (low nibble), and the next byte holds
        // the type. Example: b = 0x35 with the cursor at row offset 0x20 steps 3 rows to 0x50, so
        // offset = 0x55.
        const int type = bytes.At(i + 1);
        i += 2;
        cursor.Step(b >> 4);
        const int offset = cursor.Rows + (b & 0x0F);
        ObjectPainter painter(memory, cursor.Page);
        // Cleared before each object, so WroteOffMap reports only this object's writes.
        memory.ClearOffMapNote();
        if (type >= kFirstSizedType) {
            DrawSizedObject(context, painter, type, offset);
        } else if (DrawSmallObject(context, painter, type, offset)) {
            // Such objects carry two more bytes, which this pass steps over.
            i += kDoorPointerBytes;
        }
        // A cursor page of 10 or more is noted even when no write left the map, since those pages
        // are not shown.
        if (cursor.Page >= kGameMapPages || memory.WroteOffMap())
            NoteProblem(warning, QStringLiteral("an object lies beyond page 9 of the map memory, "
                                                "where the game does not show it and may write "
                                                "over other data"));
        // After the star sky, the cursor starts again at page 0, row 0.
        if (type == kStarSkyType)
            cursor = ObjectCursor{};
    }
}

}  // namespace reshaper
