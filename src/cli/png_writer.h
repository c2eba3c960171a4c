#pragma once

#include <QByteArray>
#include <QImage>

namespace reshaper::cli {

/**
 * The picture as a PNG file: indexed colour when it has at most 256 colours (the level view and
 * the sheets always do), true colour otherwise. Written here, with zlib, because the pictures
 * need nothing else and the general image writer first looks through every image plugin.
 */
QByteArray EncodePng(const QImage &picture);

}  // namespace reshaper::cli
