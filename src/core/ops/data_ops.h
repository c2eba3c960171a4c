#pragma once

#include "core/datatools/data_move.h"
#include "core/ops/image_write.h"

#include <optional>

namespace reshaper {

/** One move of an area's level or enemy data, as the dialogs and the command line ask it. */
struct MoveRequest {
    DataKind Kind = DataKind::Level;
    int Area = 0;
    /** The new offset; none asks for the lowest place the finder proposes. */
    std::optional<qint64> Target;
    MoveOption Option = MoveOption::CopyAndFree;
};

/** What a move did, for the caller's messages. */
struct MoveReport {
    /** The data's offset before the move. */
    qint64 From = 0;
    /** Where it went (the finder's place when none was asked). */
    qint64 Target = 0;
    /** S, as the dialogs show it. */
    int Size = 0;
    /** The checked move; its Verdict holds a refusal's text without the caption. */
    MoveResult Result;
};

/**
 * Moves the data through WriteImage: reads the image under the lock, checks the move against
 * the bytes as they are now (MoveData), and commits pointer, copy and freed bytes at once. A
 * refusal (WriteStatus::Refused) carries the reason, which callers put after a caption of their
 * own; no free place gives NoFreePlaceText. Cartridge images only. The refresh
 * names the areas whose documents changed and the area tables.
 */
WriteResult MoveAreaData(const QString &romPath, const MoveRequest &request,
                         const ImageWriteOptions &options, MoveReport *report = nullptr);

/**
 * Checks that \a rom, with a dump collected into it, holds level data the editor can work with,
 * by the rules that "check" and every command use: the area pointers point into the data
 * region, and every area's streams read back as the same area when saved. The failure gives the
 * first reason ("area 10 (1-2, main part) can't be saved: ...").
 */
Outcome CheckLevelData(const RomFile &rom, RomVariant variant);

/**
 * Writes the level data of the image at \a romPath into \a dumpPath. The image is read once and
 * recognised first, as every command does; the dump is an output (WriteOutputFile): "-" and
 * streams are written into, never read. An existing regular file longer than a dump keeps its
 * bytes after the first 16,384. Refuses the ROM file itself and images of other kinds.
 */
Outcome DumpLevelDataToFile(const QString &romPath, const QString &dumpPath);

/**
 * Reads the dump \a dumpPath and writes its level data into the image at \a romPath through
 * WriteImage: the image is recognised first, and every file that other commands refuse is
 * refused with the same message. Everything must be read again afterwards.
 */
WriteResult InsertLevelDataFromFile(const QString &romPath, const QString &dumpPath,
                                    const ImageWriteOptions &options);

}  // namespace reshaper
