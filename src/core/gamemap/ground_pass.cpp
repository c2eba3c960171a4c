#include "core/gamemap/ground_pass.h"

#include "core/common/hex.h"

namespace reshaper {

namespace {

/** The header setting that leaves the ground out. */
constexpr int kNoGroundSetting = 0x1F;
/** The target page the end marker sets: the last strip drawn is on page 10, the scratch page. */
constexpr int kEndTargetPage = 0x0B;
/**
 * More strips than the cursor has states (256 pages of 16 strips) in one run means the target
 * can never be met (a vertical target at row offset $F0): the game would loop for ever.
 */
constexpr int kStripLimit = 256 * 16;

class GroundPass {
public:
    GroundPass(const MapTables &tables, int world, const MapHeader &header, MapMemory &memory,
               QString &warning)
        : m_tables(tables),
          m_world(world),
          m_vertical(header.Vertical),
          m_memory(memory),
          m_warning(warning),
          m_setting(header.GroundSetting),
          m_type(header.GroundType)
    {
    }

    void Run(const LevelBytes &bytes)
    {
        std::size_t i = 4;
        for (;;) {
            const std::uint8_t b = bytes.RecordAt(i);
            if (b < 0xF0) {
                // Every record moves the row accumulator, door pointers included: the pass does
                // not know which objects carry one.
                StepRows(m_endPage, m_rows, b >> 4);
                i += 2;
                continue;
            }
            switch (b) {
            case 0xF0:
            case 0xF1: {
                const int xx = bytes.At(i + 1);
                const int k = (xx >> 5) + (b == 0xF1 ? 8 : 0);
                m_end = m_vertical ? k * 16 : k;
                if (!Render())
                    return;
                m_setting = xx & 0x1F;
                i += 2;
                break;
            }
            case 0xF2:
            case 0xF3:
                m_endPage = (m_endPage + (b == 0xF2 ? 1 : 2)) & 0xFF;
                m_end = 0;
                m_rows = 0;
                i += 1;
                break;
            case 0xF4:  // back to page 0; the row accumulator is kept
                m_endPage = 0;
                m_end = 0;
                i += 1;
                break;
            case 0xF5: i += 3; break;
            case 0xF6:
                m_type = bytes.At(i + 1) & 0x0F;
                i += 2;
                break;
            case 0xFF:
                m_endPage = kEndTargetPage;
                m_end = 0;
                Render();
                return;
            default:
                NoteProblem(m_warning, QStringLiteral("byte %1 at byte %2 of the level data is no "
                                                      "object the game can handle; the map stops "
                                                      "there")
                                           .arg(HexByte(b))
                                           .arg(qulonglong(i)));
                return;
            }
        }
    }

private:
    /** Strips from the ground cursor on, at least one, until it reaches the target. */
    bool Render()
    {
        int strips = 0;
        do {
            if (++strips > kStripLimit) {
                NoteRunAway();
                return false;
            }
            if (m_page > kScratchPage)
                NoteRunAway();
            DrawStrip();
            if (m_vertical) {
                m_pos += 16;
                if (m_pos == 0xF0) {
                    m_pos = 0;
                    m_page = (m_page + 1) & 0xFF;
                }
            } else if (++m_pos == 16) {
                m_pos = 0;
                m_page = (m_page + 1) & 0xFF;
            }
        } while (m_page != m_endPage || m_pos < m_end);
        return true;
    }

    void DrawStrip()
    {
        const auto &bits = m_vertical ? m_tables.VerticalGroundBits[std::size_t(m_setting)]
                                      : m_tables.HorizontalGroundBits[std::size_t(m_setting)];
        for (int i = 0; i < 16; ++i) {
            const int field = (bits[std::size_t(i / 4)] >> (6 - 2 * (i % 4))) & 3;
            if (field == 0)
                continue;
            const int offset = m_vertical ? m_pos + i : m_pos + 16 * i;
            m_memory.WriteGround(m_page, offset, Tile(field + 4 * m_type));
        }
    }

    /**
     * Ground tile \a index (0..63). Types above 7 read past the 32-byte table into the bytes after
     * it: a horizontal table is followed by its world's vertical one, a vertical one by the next
     * world's horizontal one.
     */
    std::uint8_t Tile(int index) const
    {
        const auto w = std::size_t(m_world);
        if (index < 32)
            return m_vertical ? m_tables.VerticalGroundTiles[w][std::size_t(index)]
                              : m_tables.HorizontalGroundTiles[w][std::size_t(index)];
        const auto i = std::size_t(index - 32);
        if (!m_vertical)
            return m_tables.VerticalGroundTiles[w][i];
        return w + 1 < m_tables.HorizontalGroundTiles.size()
                   ? m_tables.HorizontalGroundTiles[w + 1][i]
                   : m_tables.GroundTilesPastLastWorld[i];
    }

    void NoteRunAway()
    {
        NoteProblem(m_warning,
                    QStringLiteral("the ground runs past the map memory into other memory of the "
                                   "game: a ground change lies behind ground already drawn, or "
                                   "objects lie beyond page 9"));
    }

    const MapTables &m_tables;
    int m_world;
    bool m_vertical;
    MapMemory &m_memory;
    QString &m_warning;
    int m_setting;
    int m_type;
    int m_page = 0;  // ground cursor: page, and column (horizontal) or row offset (vertical)
    int m_pos = 0;
    int m_endPage = 0;  // target: the object cursor's page, and the column or row offset given
    int m_end = 0;
    int m_rows = 0;  // the object cursor's row offset within its page
};

}  // namespace

void RunGroundPass(const MapTables &tables, int world, const LevelBytes &bytes, MapMemory &memory,
                   QString &warning)
{
    const MapHeader header = ReadMapHeader(bytes);
    if (header.GroundSetting == kNoGroundSetting)
        return;
    GroundPass(tables, world, header, memory, warning).Run(bytes);
}

}  // namespace reshaper
