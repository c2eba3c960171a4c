#pragma once

// Shared by the decoder and the encoder only.

#include "core/area/document.h"

namespace reshaper {

class RomFile;

/** DecodeArea without the final conversion: the objects stay in StreamForm. */
AreaDocument DecodeAreaStreams(const RomFile &rom, const AreaAddressTable &table, int area,
                               RomVariant variant);

}  // namespace reshaper
