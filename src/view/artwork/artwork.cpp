#include "view/artwork/artwork.h"

#include "view/artwork/artwork_sources.h"

#include <QFile>
#include <QResource>

// The resources live in a static library; without these calls the linker may drop them.
static void InitArtworkResources()
{
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(artwork_pack);
}

namespace reshaper {

namespace {

constexpr int kSheetSize = 256;
// An untouched tile of a grey sheet: yellow, which the grey coding reads as slot 0.
constexpr QRgb kYellowFiller = 0xFFFFFF00;
constexpr int kSourceSheetNumbers[] = {0, 1, 3, 6};

/** The text sources, embedded as they are in the repository. */
QString ReadEmbeddedSource(const QString &name, QStringList &errors)
{
    InitArtworkResources();
    QFile file(QStringLiteral(":/assets/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errors << QStringLiteral("%1: cannot be read").arg(name);
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The pictures as the build packed them from the sources: no text is parsed at run time.
const ArtworkPictures &TheArtwork()
{
    static const ArtworkPictures artwork = [] {
        InitArtworkResources();
        ArtworkPictures pictures;
        // Stored without compression: the bytes are read where they lie in the program.
        const QResource pack(QStringLiteral(":/artwork/pictures.pack"));
        const QByteArray bytes =
            pack.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char *>(pack.data()),
                                          qsizetype(pack.size()))
                : pack.uncompressedData();
        if (!UnpackArtwork(bytes, pictures))
            return PaintArtwork(ReadEmbeddedSource);  // cannot happen in a built program
        return pictures;
    }();
    return artwork;
}

QImage Filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}  // namespace

QImage BuiltInSourceSheet(int n)
{
    for (int i = 0; i < 4; ++i) {
        if (kSourceSheetNumbers[i] == n)
            return TheArtwork().SourceSheets[std::size_t(i)];
    }
    return Filled(kSheetSize, kSheetSize, kYellowFiller);
}

QImage BuiltInObjectSheet()
{
    return TheArtwork().ObjectSheet;
}

QImage BuiltInEnemySheet(int colourSet)
{
    return TheArtwork().EnemySheets[std::size_t(qBound(0, colourSet, 3))];
}

QImage BuiltInEnemyMask()
{
    return TheArtwork().EnemyMask;
}

QImage BuiltInNesPalette()
{
    return TheArtwork().NesPalette;
}

QImage BuiltInPreviewSheet()
{
    return TheArtwork().PreviewSheet;
}

QStringList ArtworkSourceErrors()
{
    return PaintArtwork(ReadEmbeddedSource).Errors;
}

QStringList CheckArtworkSource(const QString &text, ArtworkSourceKind kind)
{
    return CheckArtworkSourceText(text, kind, ReadEmbeddedSource);
}

}  // namespace reshaper
