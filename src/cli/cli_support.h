#pragma once

#include "core/area/open_area.h"
#include "core/common/hex.h"
#include "core/common/outcome.h"
#include "core/editing/view_state.h"
#include "core/ops/image_write.h"
#include "core/ops/output_file.h"
#include "core/rom/rom_file.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTextStream>

namespace reshaper::cli {

/** Exit statuses of every command: done, refused (nothing written), or not understood. */
inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

/** A command's words as the parser read them: positional arguments and the options given. */
struct Arguments {
    QStringList Positional;
    /** Each option given, by its long name ("json", "scale"), with its values in order. */
    QHash<QString, QStringList> Options;

    bool Has(const char *name) const { return Options.contains(QLatin1String(name)); }
    /** The last value given to --name, or an empty text. */
    QString Value(const char *name) const;
    /**
     * A whole number given as --name=N within low..high; \a value is kept when the option is
     * absent. A value that is not such a number fails with the option and the range.
     */
    Outcome Number(const char *name, int low, int high, int &value) const;
};

/**
 * Writes pictures as PNG files through WriteOutputFiles: regular files all or none, "-" and
 * streams written into. A failure (a full disk, a folder in the way, an output that is one of
 * the command's \a inputs) leaves no regular file changed and names the reason.
 */
Outcome WritePngFiles(QTextStream &out, const QList<QPair<QString, QImage>> &pictures,
                      const QStringList &inputs);

/**
 * Writes \a bytes as the output \a path (WriteOutputFile), after what \a out holds so far; an
 * output that is one of \a inputs is refused.
 */
Outcome WriteOutput(QTextStream &out, const QString &path, const QByteArray &bytes,
                    const QStringList &inputs);

/**
 * True when \a path is standard output or another of the process's own streams: a message that
 * names the file written is left out then, so that it does not mix with the file's bytes.
 */
bool IsStandardStream(const QString &path);

/**
 * The options of a write to an image: a restore point of the file as it was read, made by
 * \a keeper, or none with --no-backup.
 */
ImageWriteOptions WriteOptions(const Arguments &a, RestorePointKeeper &keeper);

/**
 * Prints why a write to an image failed and returns the status of a refusal. \a caption goes
 * before the refusals of the command's own checks ("Can't save area!"), not before the refusals
 * every write shares (a file that is no image of the game, read-only, busy, changed on disk).
 */
int FailWrite(QTextStream &err, const WriteResult &result, const QString &caption = {});

/**
 * Opens the image at \a path with the variant its name gives; refuses a file that is not an image
 * of the game ("Can't open ROM image!" and what is wrong), as every write does.
 */
Outcome OpenImage(const QString &path, RomTables &tables, RomFile &rom);

/** Prints what the user should know about a write that happened (WriteResult::Note). */
void NoteWrite(QTextStream &err, const WriteResult &result);

/** True for the refusal every command gives a file that is not an image of the game. */
bool IsOpenRefusal(const QString &message);

/**
 * Reads an area number 0..209 as the editor shows it: decimal ("10") or hexadecimal ("0x0A",
 * "0Ah").
 */
Outcome ParseArea(const QString &text, int &area);

/**
 * A number as the editor shows it: decimal ("24") or hexadecimal ("0x18", "18h"), digits only.
 * False (and -1) for anything else.
 */
bool ParseNumber(const QString &text, int &number);

/** Prints \a message on the error stream; returns the status of a refusal. */
int Fail(QTextStream &err, const QString &message);

/**
 * Prints \a message on the error stream; returns the status of words that were not understood
 * (the caller adds where the command's help is).
 */
int UsageError(QTextStream &err, const QString &message);

}  // namespace reshaper::cli
