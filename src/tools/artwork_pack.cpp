// Paints the built-in pictures from their text sources and packs them for the program:
//   reshaper-artwork-pack ASSETS_FOLDER OUT.pack
// A problem in any source stops the build with its place.

#include "view/artwork/artwork_sources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: reshaper-artwork-pack ASSETS_FOLDER OUT.pack\n", stderr);
        return 2;
    }
    const QDir assets(args[1]);
    const reshaper::ArtworkPictures pictures =
        reshaper::PaintArtwork([&assets](const QString &name, QStringList &errors) {
            QFile file(assets.filePath(name));
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                errors << QStringLiteral("%1: cannot be read").arg(file.fileName());
                return QString();
            }
            return QString::fromUtf8(file.readAll());
        });
    for (const QString &error : pictures.Errors)
        std::fprintf(stderr, "reshaper-artwork-pack: %s\n", qPrintable(error));
    if (!pictures.Errors.isEmpty())
        return 1;
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(reshaper::PackArtwork(pictures)) < 0 ||
        !out.commit()) {
        std::fprintf(stderr, "reshaper-artwork-pack: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
