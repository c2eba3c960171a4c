#pragma once

#include "core/area/document.h"
#include "core/common/outcome.h"
#include "core/datatools/data_region.h"

#include <vector>

namespace reshaper {

class RomFile;

/** One kind of an area's data that no longer fits its room, as the encoder reckons. */
struct RoomNeed {
    DataKind Kind = DataKind::Level;
    /** S of the data as it will be written. */
    int Size = 0;
    /** Bytes beyond the end of its room. */
    int Beyond = 0;
    bool operator==(const RoomNeed &) const = default;
};

/**
 * The kinds of \a doc's data that need more bytes than their rooms hold where the document lies
 * now: level data first. Empty when both fit, or when the encoder refuses the document for
 * another reason (that refusal is the save's to tell).
 */
std::vector<RoomNeed> RoomNeeds(const AreaDocument &doc);

/** A move of one kind of data that gives the grown data its room. */
struct RoomPlan {
    RoomNeed Need;
    int Area = 0;
    qint64 From = 0;
    qint64 Target = 0;
    /** Other areas that read the data today: they keep the old bytes. */
    std::vector<int> SharedWith;
};

/**
 * Plans the moves that give \a doc (area \a area, grown beyond its room) room for every need:
 * for each kind, the place "Find free space" proposes among those where the grown data saves
 * and reads back, with copy and free. A second kind is planned as the image will be after the
 * first move. Fails with NoFreePlaceText when a kind finds no place; nothing is written.
 */
Outcome PlanMakeRoom(const RomFile &rom, const AreaAddressTable &table, RomVariant variant,
                     int area, const AreaDocument &doc, std::vector<RoomPlan> &plans);

/**
 * What the refusal adds about the room: "The level data needs 3 more bytes than its room at
 * 101D5 holds." for each need, one a line.
 */
QString RoomNeedText(const std::vector<RoomNeed> &needs);

/** The question before the moves: where each kind goes and who shares it today. */
QString MakeRoomQuestion(const std::vector<RoomPlan> &plans);

/**
 * Puts \a doc where \a there (the area decoded after its data moved) lies, with the free byte
 * counts grown by the room it gained; the content stays.
 */
void TakeNewPlace(AreaDocument &doc, const AreaDocument &there);

}  // namespace reshaper
