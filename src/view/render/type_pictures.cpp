// Pictures of object and enemy types for the palette and the Add dialogs. Each is drawn by the
// level renderer from a scratch copy of the area that holds just that object or enemy, so that a
// picture is exactly what the view would show for it, in either look.
#include "view/render/type_pictures.h"

#include "core/area/property_tables.h"
#include "core/common/hex.h"
#include "view/gamelook/game_sheets.h"

#include <algorithm>
#include <cstring>

namespace reshaper {

namespace {

/** The last of the single object types; sized types follow, sixteen codes a type. */
constexpr int kLastSingleType = 0x2F;
/** From this sized type on, size 0 is the largest and size 1 the smallest. */
constexpr int kFirstLargeAtZeroType = 0xB0;
/** The enemy type whose colours follow the column it stands in. */
constexpr int kColumnColouredEnemy = 0x1C;
constexpr int kCells = kLevelViewSize / kTileSize;

bool CellDiffers(const QImage &a, const QImage &b, int gx, int gy)
{
    for (int y = 16 * gy; y < 16 * gy + 16; ++y)
        if (std::memcmp(a.constScanLine(y) + 16 * gx * int(sizeof(QRgb)),
                        b.constScanLine(y) + 16 * gx * int(sizeof(QRgb)), 16 * sizeof(QRgb)))
            return true;
    return false;
}

QImage CropCells(const QImage &image, QRect cells)
{
    return image.copy(16 * cells.x(), 16 * cells.y(), 16 * cells.width(), 16 * cells.height());
}

/** Draws types one after another into one scratch area, the empty area drawn once. */
class TypePainter {
public:
    TypePainter(const OpenArea &area, const ViewState &view, const SheetSet &sheets,
                const ViewTables &tables)
        : m_sheets(sheets), m_tables(tables)
    {
        m_scratch.Rom = area.Rom;
        m_scratch.Index = area.Index;
        ViewOptions options = view.Options;        // the look stays the window's
        options.GroundView = 0;                    // the type alone, not the area's ground
        options.PageView = 0;
        options.ObjectMarks = 0;
        options.GuideLines = 0;
        options.ShowPointersAsObjects = false;
        options.ShowEnemies = true;
        options.ShowOverlays = true;  // special objects are shown by their markers
        m_scratchView.Options = options;
        m_scratchView.SelectedObject = 0;
        m_scratchView.SelectedEnemy = 0;
        m_scratch.Document.HeaderBits = area.Document.HeaderBits;
        m_scratch.Document.IsVertical = area.Document.IsVertical;
        m_view.ShowSelection = false;
        RedrawLevelView(m_scratch, m_scratchView, m_view, sheets, tables);
        m_empty = m_view.Image.copy();
        m_game = !GameMetatileSheet(sheets, m_scratch, m_scratchView).isNull();
    }

    QImage Draw(const PaletteChoice &choice)
    {
        return choice.IsEnemy() ? DrawEnemy(choice.Code & 255) : DrawObject(choice);
    }

private:
    QImage DrawObject(const PaletteChoice &choice)
    {
        AreaObject o;
        o.X = kTypePictureCell.x();
        o.Y = kTypePictureCell.y();
        if (choice.Of == PaletteChoice::Kind::SpecialObject) {
            o.IsSpecial = true;
            o.Type = kSpecialTypeCode;
            o.X = (o.X / 16) * 16 + (choice.Code & 15);
        } else {
            o.Type = choice.Code & 255;
        }
        m_scratch.Document.Objects = {AreaObject{}, o};
        m_scratch.Document.Enemies = {AreaEnemy{}};
        RedrawLevelView(m_scratch, m_scratchView, m_view, m_sheets, m_tables);
        if (o.IsSpecial)
            return CropCells(m_view.Image, QRect(o.X, o.Y, 1, 1));
        QRect cells;
        for (int gy = 0; gy < kCells; ++gy)
            for (int gx = 0; gx < kCells; ++gx)
                if (CellDiffers(m_view.Image, m_empty, gx, gy))
                    cells |= QRect(gx, gy, 1, 1);
        // A type that draws nothing still gets its cell, so that it can be seen and picked.
        return CropCells(m_view.Image, cells.isEmpty() ? QRect(o.X, o.Y, 1, 1) : cells);
    }

    QImage DrawEnemy(int type)
    {
        if (m_game) {
            GameLook &game = *m_sheets.Game;
            const EnemyPictures &pictures =
                game.Enemies(game.WorldOfArea(m_scratch.Index), EnemyColourSet(m_scratch.Document),
                             m_scratch.Rom.NesColourTable);
            const int column = kTypePictureCell.x() % 16;
            const SpritePicture *picture =
                type == kColumnColouredEnemy ? &pictures.EggBoss[std::size_t(column)]
                : type < kSpriteTypes        ? &pictures.Types[std::size_t(type)]
                                             : nullptr;
            if (picture && !picture->Image.isNull())
                return picture->Image;
        }
        // The editor's enemy sheets, or the game look's box for an enemy the game doesn't draw.
        m_scratch.Document.Objects = {AreaObject{}};
        m_scratch.Document.Enemies = {AreaEnemy{},
                                      AreaEnemy{type, kTypePictureCell.x(), kTypePictureCell.y()}};
        RedrawLevelView(m_scratch, m_scratchView, m_view, m_sheets, m_tables);
        const int width = m_game ? 1 : std::max(1, int(m_tables.Properties.EnemyWidth[type]));
        const int height = m_game ? 1 : std::max(1, int(m_tables.Properties.EnemyHeight[type]));
        return CropCells(m_view.Image, QRect(kTypePictureCell, QSize(width, height)));
    }

    const SheetSet &m_sheets;
    const ViewTables &m_tables;
    OpenArea m_scratch;
    ViewState m_scratchView;
    LevelView m_view;
    QImage m_empty;
    bool m_game = false;
};

}  // namespace

QImage DrawTypePicture(const OpenArea &area, const ViewState &view, const SheetSet &sheets,
                       const ViewTables &tables, const PaletteChoice &choice)
{
    return TypePainter(area, view, sheets, tables).Draw(choice);
}

QList<PaletteChoice> PaletteObjectChoices()
{
    QList<PaletteChoice> choices;
    for (int code = 0; code <= kLastSingleType; ++code)
        choices.append({PaletteChoice::Kind::Object, code});
    for (int code = kLastSingleType + 1; code < 256; code += 16)
        choices.append(
            {PaletteChoice::Kind::Object, code < kFirstLargeAtZeroType ? code : code + 1});
    for (int kind = 0; kind < kAddableSpecialKinds; ++kind)
        choices.append({PaletteChoice::Kind::SpecialObject, kind});
    return choices;
}

QList<PaletteChoice> PaletteEnemyChoices(const NameTables &names)
{
    QList<PaletteChoice> choices;
    for (int type = 0; type < 256; ++type)
        if (!names.EnemyNameTable[std::size_t(type)].startsWith(QLatin1String("???")))
            choices.append({PaletteChoice::Kind::Enemy, type});
    return choices;
}

QString ChoiceCode(const PaletteChoice &choice)
{
    if (choice.Of == PaletteChoice::Kind::SpecialObject)
        return QStringLiteral("Type %1").arg(choice.Code);
    return HexByte(choice.Code & 255);
}

QString ChoiceName(const NameTables &names, int objectSet, const PaletteChoice &choice)
{
    switch (choice.Of) {
    case PaletteChoice::Kind::Object: return names.ObjectName(objectSet, choice.Code & 255);
    case PaletteChoice::Kind::SpecialObject:
        return names.SpecialObjectNameTable[std::size_t(choice.Code & 15)];
    case PaletteChoice::Kind::Enemy: return names.EnemyNameTable[std::size_t(choice.Code & 255)];
    }
    return {};
}

bool TypePictures::Update(const OpenArea &area, const ViewState &view, const SheetSet &sheets,
                          const ViewTables &tables, const NameTables &names)
{
    Key key;
    key.Header = area.Document.HeaderBits;
    key.Vertical = area.Document.IsVertical;
    key.Area = area.Index;
    key.Game = view.Options.GameLook;
    key.Look = sheets.Game.get();
    key.Generation = sheets.Generation;
    key.Variant = area.Rom.Variant;
    key.LevelPalettes = area.Rom.LevelPalettes;
    key.Colours = area.Rom.NesColourTable;
    key.WorldStarts = area.Rom.WorldStarts;
    if (m_key && *m_key == key)
        return false;
    m_key = key;
    TypePainter painter(area, view, sheets, tables);
    const int objectSet = ObjectSet(area.Document);
    const auto make = [&](const QList<PaletteChoice> &choices) {
        QList<TypeEntry> entries;
        entries.reserve(choices.size());
        for (const PaletteChoice &choice : choices)
            entries.append({choice, ChoiceCode(choice), ChoiceName(names, objectSet, choice),
                            painter.Draw(choice)});
        return entries;
    };
    m_objects = make(PaletteObjectChoices());
    m_enemies = make(PaletteEnemyChoices(names));
    return true;
}

}  // namespace reshaper
