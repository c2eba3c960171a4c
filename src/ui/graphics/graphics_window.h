#pragma once

#include "core/graphics/chr_unit.h"
#include "core/graphics/graphics_uses.h"
#include "core/graphics/tile_edits.h"
#include "core/graphics/tile_quads.h"
#include "core/rom/rom_tables.h"
#include "ui/graphics/image_bytes_command.h"
#include "view/gamelook/graphics_sheets.h"

#include <QByteArray>
#include <QDialog>
#include <QUndoStack>

#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace reshaper {

class GameLook;
class PictureSurface;

/** What the Graphics window opens on: the image and the current area's world and colours. */
struct GraphicsWindowStart {
    /** The whole image file as the editor read it (a cartridge image). */
    QByteArray Image;
    NesColourArray NesColours{};
    /** The current area: its index, world (0..6) and palette sets. */
    int Area = 0;
    int World = 0;
    int BackgroundSet = 0;
    int SpriteSet = 0;
    /** The level data's places, for "used in". */
    AreaAddressTable Addresses;
};

/** The tools of the tile sheet. */
enum class TileTool { Pencil, Fill, Pick };

/**
 * "Graphics": the tiles of one CHR unit drawn in one of the area's sub-palettes, with a pencil,
 * a fill and a colour picker, and the 256 blocks of the block tables in the world's look. A
 * block's four tiles are set by clicking a corner of it, then a tile of the sheet. The window
 * edits its own copy of the image with an undo history of its own; the caller shows the copy
 * while the window is open (ImageChanged) and writes the changed bytes on OK.
 */
class GraphicsWindow : public QDialog {
    Q_OBJECT
public:
    explicit GraphicsWindow(GraphicsWindowStart start, QWidget *parent = nullptr);
    ~GraphicsWindow() override;

    /** The image as edited. */
    const QByteArray &Image() const { return m_image; }
    /**
     * The offsets where the edited image differs from the one the window opened with: CHR bytes
     * and the block tables' own entries, nothing else.
     */
    std::vector<qint64> ChangedOffsets() const;
    /** The CHR units with a changed byte that more worlds than one draw with. */
    std::vector<int> ChangedSharedUnits() const;
    /** "Unit 10: the background of worlds 1 and 3": who draws with \a unit. */
    QString UnitUsersText(int unit) const;

    int Unit() const { return m_unit; }
    int Block() const { return m_block; }
    int PaletteChoice() const { return m_paletteChoice; }
    int Colour() const { return m_colour; }
    QUndoStack &UndoStack() { return m_undo; }

    /** Shows unit \a unit (0..127) in the tile sheet. */
    void ShowUnit(int unit);
    /** Selects block \a block (0..255). */
    void SelectBlock(int block);
    /** The corner (0 top-left .. 3 bottom-right) the next tile click sets; -1: none. */
    void ArmCorner(int corner);
    void SetTool(TileTool tool);
    void SetColour(int value);

    /** A click (or a drag, \a stroke > 0 names it) of the tile sheet at sheet pixel (x, y). */
    void UseToolAt(int x, int y, int stroke = 0);
    /** Sets corner \a corner of block \a block to tile number \a number; false with a note if refused. */
    bool SetBlockTile(int block, int corner, int number);
    /** The tile number block corners use for tile \a tile of the shown unit; -1 when none. */
    int TileNumberOf(int tile) const;
    void TurnPickedTile(TileTurn turn);
    void CopyPickedTile();
    void PastePickedTile();

    /** The note under the tile sheet (a refusal, a shared unit). */
    QString Note() const;

    /** Exchanges bytes of the edited image (undo and redo): only the window's edits call it. */
    void PutBytes(const ImageBytes &bytes);

Q_SIGNALS:
    /** Bytes from \a from up to \a to of the edited image changed: the view can show them. */
    void ImageChanged(qint64 from, qint64 to);

private:
    void CreateWidgets();
    void ConnectWidgets();
    ChrUnitPixels UnitPixels() const;
    /** The colours the tiles are drawn in: the chosen sub-palette. */
    TileColours ShownColours() const;
    /** Stores \a pixels as the shown unit, one undo step named \a name (merged within \a stroke). */
    void CommitUnit(const ChrUnitPixels &pixels, const QString &name, int stroke = 0);
    void PushBytes(const ImageBytes &after, const QString &name, int stroke);
    void RepaintTiles();
    void RepaintBlocks();
    void ShowBlockInfo();
    void ShowUses();
    void ShowNote(const QString &text);

    GraphicsWindowStart m_start;
    QByteArray m_image;
    std::shared_ptr<GameLook> m_look;
    std::optional<QuadTables> m_layout;
    AreaMaps m_maps;
    bool m_mapsBuilt = false;
    QUndoStack m_undo;
    int m_unit = 0;
    int m_pickedTile = 0;
    int m_block = 0;
    int m_corner = -1;
    int m_paletteChoice = 0;
    int m_colour = 1;
    TileTool m_tool = TileTool::Pencil;
    /** The number of the pencil drag under way. */
    int m_stroke = 0;
    std::optional<TilePixels> m_copied;

    QComboBox *m_unitBox = nullptr;
    QComboBox *m_paletteBox = nullptr;
    QButtonGroup *m_tools = nullptr;
    QButtonGroup *m_colours = nullptr;
    PictureSurface *m_tileSheet = nullptr;
    PictureSurface *m_blockSheet = nullptr;
    QLabel *m_unitUsers = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_blockInfo = nullptr;
    QButtonGroup *m_corners = nullptr;
    QListWidget *m_uses = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

}  // namespace reshaper
