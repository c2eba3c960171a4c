#pragma once

#include "core/area/open_area.h"
#include "core/common/outcome.h"
#include "core/editing/view_state.h"

#include <QByteArray>
#include <QJsonObject>

#include <vector>

namespace reshaper {

/**
 * What an area file holds: the header, the objects as the level data stores them (StreamForm:
 * x = column 0..15 or special kind, y = running row counter) and the enemies as the editor
 * holds them (page * 16 + column or row along the area's page axis).
 */
struct AreaContent {
    HeaderBitArray HeaderBits{};
    std::vector<AreaObject> Objects;
    std::vector<AreaEnemy> Enemies;
};

/**
 * Area \a area of an image of kind \a variant, whose document is \a doc, as JSON: header
 * bytes, offsets, free counts, objects in StreamForm and enemies. ReadAreaJson reads it back.
 */
QJsonObject AreaJson(const AreaDocument &doc, int area, RomVariant variant);

/**
 * Reads an area file as AreaJson writes it. Only "header", "objects" and "enemies" are read;
 * offsets, counts and other keys are ignored. Objects need "x", "y" and, unless "special" is
 * true, "type"; "param1", "param2" and "layer" default to 0. Enemies need "type", "x" and "y".
 * Malformed JSON, wrong types, missing keys and values out of range fail with a message that
 * names the place ("line 3, column 7", "objects[4].y"); \a content is then unchanged.
 */
Outcome ReadAreaJson(const QByteArray &text, AreaContent &content);

/**
 * Puts \a content into the area in place of its header, objects and enemies. The area keeps its
 * place in the file and its enemy pages; the free counts follow what the new content takes, so
 * they may fall below 0, which the save then refuses with its reason.
 */
void PutAreaContent(AreaDocument &doc, const AreaContent &content);

}  // namespace reshaper
