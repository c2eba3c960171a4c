#pragma once

#include "core/links/image_links.h"
#include "core/ops/image_fingerprint.h"

#include <QString>

#include <optional>

namespace reshaper {

/**
 * The links of the open image with the area being edited read from its document, worked out
 * again only when the file (as the editor last read or wrote it), the area pointers, the area or
 * its document changed: a window asks on every change of anything it shows, and most changes
 * (scrolling, selecting, hovering) leave the exits as they are.
 */
class LinksCache {
public:
    /**
     * The links for the image at \a rom.RomPath as \a read fingerprints it, with area \a area
     * read from \a doc. Null for images whose exits can't be followed (Reason() says why).
     */
    const ImageLinks *Update(const RomTables &rom, const ImageFingerprint &read, int area,
                             const AreaDocument &doc);
    /** The link tables of the image last read; null when it has none. */
    const LinkTables *Tables() const { return m_tables ? &*m_tables : nullptr; }
    /** The file as last read (empty when it could not be). */
    const QByteArray &Image() const { return m_image; }
    /** Why the last image has no links. */
    const QString &Reason() const { return m_reason; }
    /** The links last worked out; null before the first or when there are none. */
    const ImageLinks *Links() const { return m_valid ? &m_links : nullptr; }
    /** The area whose document the last links read. */
    int Area() const { return m_area; }
    /** How often the links were worked out (the window's test checks it stays put). */
    int Computations() const { return m_computations; }
    /** Forgets everything: the next Update reads the file again. */
    void Clear();

private:
    ImageFingerprint m_read;
    QString m_path;
    QByteArray m_image;
    std::optional<LinkTables> m_tables;
    QString m_reason;
    AreaAddressTable m_addresses;
    int m_area = -1;
    AreaDocument m_document;
    ImageLinks m_links;
    bool m_valid = false;
    int m_computations = 0;
};

}  // namespace reshaper
