/*
 * Caches the exits of the open image. Update reopens the file only when the fingerprint or the
 * path changed, and runs FindImageLinks again only when the area, the area pointers or the
 * document differ from the last call.
 */
#include "view/editor/links_cache.h"

#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

namespace reshaper {

void LinksCache::Clear()
{
    *this = LinksCache();
}

const ImageLinks *LinksCache::Update(const RomTables &rom, const ImageFingerprint &read, int area,
                                     const AreaDocument &doc)
{
    const bool newFile = read != m_read || rom.RomPath != m_path;
    if (newFile) {
        // The count survives a new file, so it tells how often links were worked out over the
        // whole run.
        const int computations = m_computations;
        Clear();
        m_computations = computations;
        m_read = read;
        m_path = rom.RomPath;
        RomFile file;
        if (rom.Variant != RomVariant::NesCartridge) {
            m_reason = CartridgeOnlyReason();
        } else if (Outcome opened = file.Open(rom.RomPath); !opened) {
            m_reason = opened.Message;
        } else {
            m_image = file.Bytes();
            m_tables = ReadLinkTables(m_image, &m_reason);
        }
    }
    if (!m_tables)
        return nullptr;
    // A new file always recomputes, even for the same area and document, because the image bytes
    // and tables were replaced.
    if (!newFile && m_valid && area == m_area && rom.Addresses == m_addresses && doc == m_document)
        return &m_links;
    m_area = area;
    m_addresses = rom.Addresses;
    m_document = doc;
    m_links = FindImageLinks(*m_tables, m_image, rom.Addresses, rom.Variant,
                             EditedArea{area, &m_document});
    m_valid = true;
    ++m_computations;
    return &m_links;
}

}  // namespace reshaper
