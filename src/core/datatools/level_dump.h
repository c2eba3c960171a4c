#pragma once

#include "core/common/outcome.h"
#include "core/rom/rom_tables.h"

#include <QByteArray>
#include <QString>

namespace reshaper {

class RomFile;

/** The ROM path with its last four characters replaced by ".vxl". */
QString DefaultDumpPath(const QString &romPath);

/**
 * True when both paths name one file: the same device and inode once links are followed, so a
 * symbolic link, a hard link or another spelling of a path is that file. A path without a file
 * is no other file.
 */
bool IsSameFile(const QString &a, const QString &b);

// The boxes and messages of "Dump level data ..." and "Insert level data ...".
QString DumpPrompt();
QString DumpTitle();
QString InsertPrompt();
QString InsertTitle();
QString DumpDoneText();
QString InsertDoneText();
QString SameFileText();

/**
 * Writes the image's bytes 0x10010..0x1400F, as the file at \a romPath holds them, into the
 * dump file \a dumpPath (DumpLevelDataToFile): the image is recognised first, a regular file is
 * replaced atomically and a longer one keeps its bytes after the first 16,384, a pipe or device
 * is written into. A failure leaves the file as it was. Refuses the ROM file itself.
 */
Outcome DumpLevelData(const QString &romPath, RomVariant variant, const QString &dumpPath);

/**
 * Reads the first 16,384 bytes of the dump file \a dumpPath into \a data. Refuses the ROM file
 * itself, a missing or empty file, and a file shorter than a dump (naming its length).
 */
Outcome ReadDumpFile(const QString &romPath, const QString &dumpPath, QByteArray &data);

/** Collects the writes of \a dump into 0x10010..0x1400F of \a rom. */
Outcome InsertLevelData(RomFile &rom, RomVariant variant, const QByteArray &dump);

/**
 * Checks that \a rom, with a dump collected into it, holds level data the editor can work with,
 * by the rules that "check" and every command use: the area pointers point into the data
 * region, and every area's streams read back as the same area when saved. The failure gives the
 * first reason ("area 10 (1-2, main part) can't be saved: ...").
 */
Outcome CheckLevelData(const RomFile &rom, RomVariant variant);

}  // namespace reshaper
