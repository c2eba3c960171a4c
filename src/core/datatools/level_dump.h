#pragma once

#include "core/common/outcome.h"
#include "core/rom/rom_tables.h"

#include <QByteArray>
#include <QString>

namespace reshaper {

class RomFile;

/** The ROM path with its last four characters replaced by ".vxl". */
QString DefaultDumpPath(const QString &romPath);

// The results of a dump and an insert as the command line tells them; the window words its own
// boxes.
QString DumpDoneText();
QString InsertDoneText();
QString SameFileText();

/**
 * Reads the first 16,384 bytes of the dump file \a dumpPath into \a data. Refuses the ROM file
 * itself, a missing or empty file, and a file shorter than a dump (naming its length).
 */
Outcome ReadDumpFile(const QString &romPath, const QString &dumpPath, QByteArray &data);

/** Collects the writes of \a dump into 0x10010..0x1400F of \a rom. */
Outcome InsertLevelData(RomFile &rom, RomVariant variant, const QByteArray &dump);

}  // namespace reshaper
