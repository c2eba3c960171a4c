#pragma once

#include "core/common/hex.h"
#include "core/common/outcome.h"
#include "core/editing/editor_state.h"
#include "core/rom/rom_file.h"

#include <QStringList>
#include <QTextStream>

namespace reshaper::cli {

/** Words of a command split into positional arguments and --flags. */
struct Arguments {
    QStringList Positional;
    QStringList Flags;
    bool Has(const char *flag) const { return Flags.contains(QLatin1String(flag)); }
    /** The text after "--name=", or an empty text. */
    QString Value(const char *name) const;
    /** A whole number given as "--name=N" within low..high; \a value is kept when it is absent. */
    Outcome Number(const char *name, int low, int high, int &value) const;
};
Arguments Split(const QStringList &args);

/** Opens the image at \a path with the variant its name gives. */
Outcome OpenImage(const QString &path, EditorState &state, RomFile &rom);

/** Reads an area number 0..209 from \a text. */
Outcome ParseArea(const QString &text, int &area);

/** Prints \a message on the error stream; returns the failing exit status. */
int Fail(QTextStream &err, const QString &message);

int Info(const QStringList &args, QTextStream &out, QTextStream &err);
int Area(const QStringList &args, QTextStream &out, QTextStream &err);
int Resave(const QStringList &args, QTextStream &out, QTextStream &err);
int Check(const QStringList &args, QTextStream &out, QTextStream &err);
int Render(const QStringList &args, QTextStream &out, QTextStream &err);
int Sheets(const QStringList &args, QTextStream &out, QTextStream &err);

}  // namespace reshaper::cli
