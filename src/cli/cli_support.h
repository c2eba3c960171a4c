#pragma once

#include "core/common/hex.h"
#include "core/common/outcome.h"
#include "core/editing/editor_state.h"
#include "core/rom/rom_file.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTextStream>

#include <initializer_list>

namespace reshaper::cli {

/** Words of a command split into positional arguments and --flags. */
struct Arguments {
    QStringList Positional;
    QStringList Flags;
    /** The first flag the command does not know, or an empty text. */
    QString Unknown;
    bool Has(const char *flag) const { return Flags.contains(QLatin1String(flag)); }
    /** The text after "--name=", or an empty text. */
    QString Value(const char *name) const;
    /** A whole number given as "--name=N" within low..high; \a value is kept when it is absent. */
    Outcome Number(const char *name, int low, int high, int &value) const;
};
/**
 * Splits \a args. \a known lists the command's flags: "--json" stands for itself, "--ground="
 * for the flag with a value. Any other flag is kept in Unknown (see Fail on Parse).
 */
Arguments Split(const QStringList &args, std::initializer_list<const char *> known = {});

/** Prints the unknown flag of \a a and returns the failing status, or 0 when there is none. */
int RejectUnknownFlags(const Arguments &a, QTextStream &err);

/**
 * Writes pictures as PNG files, all or none: each goes to a temporary file beside its target
 * and all are renamed into place once every one was written. A failure (a full disk, a folder
 * in the way) leaves no file changed and names the reason.
 */
Outcome WritePngFiles(const QList<QPair<QString, QImage>> &pictures);

/**
 * Opens the image at \a path with the variant its name gives; refuses a file that is not an image
 * of the game ("Can't open ROM image!" and what is wrong).
 */
Outcome OpenImage(const QString &path, EditorState &state, RomFile &rom);

/** Reads an area number 0..209 from \a text. */
Outcome ParseArea(const QString &text, int &area);

/** Prints \a message on the error stream; returns the failing exit status. */
int Fail(QTextStream &err, const QString &message);

int Info(const QStringList &args, QTextStream &out, QTextStream &err);
int Area(const QStringList &args, QTextStream &out, QTextStream &err);
int Put(const QStringList &args, QTextStream &out, QTextStream &err);
int Resave(const QStringList &args, QTextStream &out, QTextStream &err);
int Check(const QStringList &args, QTextStream &out, QTextStream &err);
int Render(const QStringList &args, QTextStream &out, QTextStream &err);
int Sheets(const QStringList &args, QTextStream &out, QTextStream &err);
int Dump(const QStringList &args, QTextStream &out, QTextStream &err);
int Insert(const QStringList &args, QTextStream &out, QTextStream &err);
int MoveLevel(const QStringList &args, QTextStream &out, QTextStream &err);
int MoveEnemies(const QStringList &args, QTextStream &out, QTextStream &err);
int Free(const QStringList &args, QTextStream &out, QTextStream &err);
int Props(const QStringList &args, QTextStream &out, QTextStream &err);
int Playtest(const QStringList &args, QTextStream &out, QTextStream &err);
int Patch(const QStringList &args, QTextStream &out, QTextStream &err);
int Backups(const QStringList &args, QTextStream &out, QTextStream &err);
int Restore(const QStringList &args, QTextStream &out, QTextStream &err);

}  // namespace reshaper::cli
