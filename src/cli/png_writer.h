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

/**
 * An indexed picture (Format_Indexed8) as an indexed PNG with its own colour table in its own
 * order, so that index i of the file is index i of the picture (a CHR unit's value i). Other
 * formats are written as EncodePng writes them.
 */
QByteArray EncodeIndexedPng(const QImage &picture);

}  // namespace reshaper::cli
