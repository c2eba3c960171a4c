/*
 * Runs a modal dialog that edits its own copy of a cartridge image: the pixels of one CHR unit at
 * a time and the four tile numbers of each of 256 blocks. Each edit (pencil, fill, turn, paste or
 * block corner) becomes a list of changed bytes that PushBytes wraps in an ImageBytesCommand on
 * the window's undo stack. Pushing runs the command's redo, which calls PutBytes to write the
 * bytes, refresh the GameLook, repaint and emit ImageChanged. ChangedOffsets and
 * ChangedSharedUnits compare the copy with the opening image so the caller can write back only CHR
 * and block-table bytes.
 */
#include "ui/graphics/graphics_window.h"

#include "core/common/hex.h"
#include "ui/gamedata/picture_surface.h"
#include "ui/graphics/graphics_notes.h"
#include "ui/graphics/image_bytes_command.h"
#include "ui/graphics/tile_clipboard.h"
#include "view/gamelook/game_look.h"
#include "view/gamelook/graphics_sheets.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace reshaper {

namespace {

// Each sheet pixel of a tile is drawn as a 4×4 square, so mouse positions are divided by this to
// get sheet pixels.
constexpr int kTileZoom = 4;
// Blocks are 16 pixels wide and drawn at twice that size, so one block covers 32 screen pixels in
// the block sheet.
constexpr int kBlockZoom = 2;
// First CHR byte in the image: ChangedOffsets and ChangedSharedUnits treat unit n as the 0x400
// bytes starting at kChrFirst + n * 0x400.
constexpr qint64 kChrFirst = 0x20010;
/** The units of the still frame's background tiles $80-$FF. */
constexpr int kAnimatedUnit = kStillAnimatedUnit;

}  // namespace

// m_image is built from m_start.Image after m_start has taken the moved argument, which works
// because m_start is declared before m_image.
GraphicsWindow::GraphicsWindow(GraphicsWindowStart start, QWidget *parent)
    : QDialog(parent), m_start(std::move(start)), m_image(m_start.Image)
{
    // The look and the quad tables are read before any widget is made: CreateWidgets and the first
    // unit both depend on whether the look is usable.
    m_look = GameLook::Load(m_image, RomVariant::NesCartridge);
    m_layout = ReadQuadTables(m_image);
    // Opens on the first background unit of the area's world; with no usable look there is no
    // world table to read, so unit 0 is shown.
    m_unit = m_look->Usable() ? m_look->Graphics().BackgroundUnit[std::size_t(m_start.World)] : 0;
    CreateWidgets();
    ConnectWidgets();
    // ShowUnit and SelectBlock fill the labels and sheets once, after ConnectWidgets, so both
    // sheets show something before any signal fires.
    ShowUnit(m_unit);
    SelectBlock(0);
}

GraphicsWindow::~GraphicsWindow()
{
    // The steps refer to the window: they go first.
    m_undo.clear();
}

void GraphicsWindow::CreateWidgets()
{
    setWindowTitle(tr("Graphics"));
    setModal(true);

    m_unitBox = new QComboBox(this);
    m_unitBox->setObjectName(QStringLiteral("unit"));
    std::vector<int> first;
    // The four shortcut entries exist only when the world's background units are known; their
    // units repeat in the full list below, and findData in ShowUnit picks the first match, so
    // those units select the shortcut entry.
    if (m_look->Usable()) {
        const int background = m_look->Graphics().BackgroundUnit[std::size_t(m_start.World)];
        m_unitBox->addItem(
            tr("%1: world %2's tiles 00-3F").arg(HexByte(background)).arg(m_start.World + 1),
            background);
        m_unitBox->addItem(
            tr("%1: world %2's tiles 40-7F").arg(HexByte(background + 1)).arg(m_start.World + 1),
            background + 1);
        m_unitBox->addItem(tr("%1: tiles 80-BF of every world").arg(HexByte(kAnimatedUnit)),
                           kAnimatedUnit);
        m_unitBox->addItem(tr("%1: tiles C0-FF of every world").arg(HexByte(kAnimatedUnit + 1)),
                           kAnimatedUnit + 1);
        m_unitBox->insertSeparator(m_unitBox->count());
    }
    // Each entry's item data is its unit number, which ConnectWidgets and ShowUnit read back
    // instead of the row index.
    for (int unit = 0; unit < kChrUnitCount; ++unit)
        m_unitBox->addItem(tr("%1").arg(HexByte(unit)), unit);

    m_paletteBox = new QComboBox(this);
    m_paletteBox->setObjectName(QStringLiteral("palette"));
    // Rows 0-3 are the background sub-palettes and rows 4-7 the sprite ones; the row index is
    // passed on unchanged as m_paletteChoice.
    for (int s = 0; s < 4; ++s)
        m_paletteBox->addItem(tr("Background %1").arg(s));
    m_paletteBox->addItem(tr("Sprite 0 (player)"));
    for (int s = 1; s < 4; ++s)
        m_paletteBox->addItem(tr("Sprite %1").arg(s));

    m_tools = new QButtonGroup(this);
    auto *toolRow = new QHBoxLayout;
    const std::pair<TileTool, QString> tools[] = {{TileTool::Pencil, tr("&Pencil")},
                                                  {TileTool::Fill, tr("&Fill")},
                                                  {TileTool::Pick, tr("Pic&k colour")}};
    for (const auto &[tool, caption] : tools) {
        auto *button = new QToolButton(this);
        button->setText(caption);
        button->setCheckable(true);
        button->setChecked(tool == m_tool);
        // The button id is the TileTool value, so idClicked can cast it straight back in
        // ConnectWidgets.
        m_tools->addButton(button, int(tool));
        toolRow->addWidget(button);
    }
    toolRow->addSpacing(12);
    m_colours = new QButtonGroup(this);
    for (int v = 0; v < 4; ++v) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("colour%1").arg(v));
        button->setText(QString::number(v));
        button->setCheckable(true);
        button->setChecked(v == m_colour);
        button->setToolTip(tr("Colour %1 of the sub-palette").arg(v));
        m_colours->addButton(button, v);
        toolRow->addWidget(button);
    }
    toolRow->addStretch(1);

    m_tileSheet = new PictureSurface(QSize(kChrSheetWidth, kChrSheetHeight) * kTileZoom, this);
    m_tileSheet->setObjectName(QStringLiteral("tiles"));
    m_blockSheet = new PictureSurface(QSize(256, 256) * kBlockZoom, this);
    m_blockSheet->setObjectName(QStringLiteral("blocks"));

    auto *tileActions = new QHBoxLayout;
    // QT_TR_NOOP only marks the captions for translation; tr(caption) below translates them when
    // the buttons are made.
    const std::pair<const char *, std::function<void()>> buttons[] = {
        {QT_TR_NOOP("Flip ↔"), [this] { TurnPickedTile(TileTurn::FlipHorizontal); }},
        {QT_TR_NOOP("Flip ↕"), [this] { TurnPickedTile(TileTurn::FlipVertical); }},
        {QT_TR_NOOP("Rotate ↻"), [this] { TurnPickedTile(TileTurn::RotateClockwise); }},
        {QT_TR_NOOP("Rotate ↺"), [this] { TurnPickedTile(TileTurn::RotateAnticlockwise); }},
        {QT_TR_NOOP("&Copy tile"), [this] { CopyPickedTile(); }},
        {QT_TR_NOOP("Pa&ste tile"), [this] { PastePickedTile(); }},
        {QT_TR_NOOP("&Undo"), [this] { m_undo.undo(); }},
        {QT_TR_NOOP("&Redo"), [this] { m_undo.redo(); }},
    };
    for (const auto &[caption, run] : buttons) {
        auto *button = new QPushButton(tr(caption), this);
        // Without this a push button could take Enter for itself, while Enter should reach the OK
        // button set as default.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, run);
        tileActions->addWidget(button);
    }
    tileActions->addStretch(1);
    // The usual keys work anywhere in the window.
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence::Undo, [this] { m_undo.undo(); }},
        {QKeySequence::Redo, [this] { m_undo.redo(); }},
        {QKeySequence::Copy, [this] { CopyPickedTile(); }},
        {QKeySequence::Paste, [this] { PastePickedTile(); }},
    };
    for (const auto &[key, run] : keys) {
        auto *action = new QAction(this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
    }

    m_unitUsers = new QLabel(this);
    m_unitUsers->setObjectName(QStringLiteral("unitUsers"));
    m_unitUsers->setWordWrap(true);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setWordWrap(true);
    m_note->setStyleSheet(QStringLiteral("color: rgb(128,0,0);"));

    m_blockInfo = new QLabel(this);
    m_blockInfo->setObjectName(QStringLiteral("blockInfo"));
    m_corners = new QButtonGroup(this);
    m_corners->setExclusive(false);  // a second click on the armed corner disarms it
    auto *corners = new QGridLayout;
    for (int c = 0; c < 4; ++c) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("corner%1").arg(c));
        button->setCheckable(true);
        button->setMinimumWidth(120);
        m_corners->addButton(button, c);
        // Corners 0 and 1 fill the top row and 2 and 3 the bottom row, matching the reading order
        // UseToolAt follows when it advances the armed corner.
        corners->addWidget(button, c / 2, c % 2);
    }
    m_uses = new QListWidget(this);
    m_uses->setObjectName(QStringLiteral("uses"));
    m_uses->setMaximumHeight(110);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("Cancel"));

    auto *choices = new QHBoxLayout;
    choices->addWidget(new QLabel(tr("CHR unit:"), this));
    choices->addWidget(m_unitBox);
    choices->addSpacing(12);
    choices->addWidget(new QLabel(tr("Palette:"), this));
    choices->addWidget(m_paletteBox);
    choices->addStretch(1);

    auto *left = new QVBoxLayout;
    left->addLayout(choices);
    left->addWidget(m_unitUsers);
    left->addLayout(toolRow);
    left->addWidget(m_tileSheet, 0, Qt::AlignLeft);
    left->addLayout(tileActions);
    left->addWidget(m_note);
    left->addStretch(1);
    left->addWidget(new QLabel(tr("Block:"), this));
    left->addWidget(m_blockInfo);
    left->addLayout(corners);
    left->addWidget(new QLabel(tr("Used in:"), this));
    left->addWidget(m_uses);

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Blocks in world %1's look:").arg(m_start.World + 1), this));
    right->addWidget(m_blockSheet);
    right->addStretch(1);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_ok);
    buttonRow->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttonRow);
    // The block sheet only takes clicks when both the look and the block tables were read.
    m_blockSheet->setEnabled(m_look->Usable() && m_layout.has_value());
}

void GraphicsWindow::ConnectWidgets()
{
    connect(m_unitBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A combo box reports -1 when it has no current item; that case is ignored.
        if (index >= 0)
            ShowUnit(m_unitBox->itemData(index).toInt());
    });
    connect(m_paletteBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_paletteChoice = std::max(0, index);
        RepaintTiles();
    });
    connect(m_tools, &QButtonGroup::idClicked, this, [this](int id) { SetTool(TileTool(id)); });
    connect(m_colours, &QButtonGroup::idClicked, this, [this](int id) { SetColour(id); });
    connect(m_corners, &QButtonGroup::idClicked, this,
            [this](int id) { ArmCorner(m_corner == id ? -1 : id); });
    // Each press starts a stroke: the pixels a drag paints are one undo step.
    connect(m_tileSheet, &PictureSurface::Pressed, this,
            [this](QPoint pixel, Qt::MouseButton button) {
                if (button == Qt::LeftButton)
                    UseToolAt(pixel.x() / kTileZoom, pixel.y() / kTileZoom, ++m_stroke);
            });
    connect(m_tileSheet, &PictureSurface::Moved, this, [this](QPoint pixel, Qt::MouseButtons held) {
        // A drag that leaves the sheet draws nothing until it comes back.
        if ((held & Qt::LeftButton) && m_tool == TileTool::Pencil && m_corner < 0 &&
            m_tileSheet->rect().contains(pixel))
            UseToolAt(pixel.x() / kTileZoom, pixel.y() / kTileZoom, m_stroke);
    });
    connect(m_blockSheet, &PictureSurface::Pressed, this, [this](QPoint pixel, Qt::MouseButton) {
        // The sheet holds 16 blocks per row; for example a press at (100, 70) gives row 70/32 = 2
        // and column 100/32 = 3, so block 35.
        const int size = 16 * kBlockZoom;
        if (QRect(QPoint(0, 0), m_blockSheet->size()).contains(pixel))
            SelectBlock(16 * (pixel.y() / size) + pixel.x() / size);
    });
    connect(&m_undo, &QUndoStack::indexChanged, this, [this] { RepaintTiles(); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void GraphicsWindow::ShowUnit(int unit)
{
    // Clamping keeps m_unit a valid unit even when a caller passes a number out of range.
    m_unit = std::clamp(unit, 0, kChrUnitCount - 1);
    // Without the blocker, setCurrentIndex would fire currentIndexChanged and call ShowUnit again.
    const QSignalBlocker block(m_unitBox);
    m_unitBox->setCurrentIndex(m_unitBox->findData(m_unit));
    m_unitUsers->setText(UnitUsersText(m_unit));
    // A note from the previous unit would no longer apply, so it is cleared.
    ShowNote({});
    RepaintTiles();
}

void GraphicsWindow::SelectBlock(int block)
{
    // Masking wraps any number into 0..255, the range of blocks the tables can hold.
    m_block = block & 255;
    // A corner armed for the previous block must not set a tile of the new one.
    ArmCorner(-1);
    RepaintBlocks();
    ShowBlockInfo();
    ShowUses();
}

void GraphicsWindow::ArmCorner(int corner)
{
    m_corner = corner;
    for (int c = 0; c < 4; ++c)
        m_corners->button(c)->setChecked(c == corner);
    // Disarming clears the note; arming replaces any note with the prompt for the next click.
    ShowNote(corner < 0 ? QString()
                        : tr("Click a tile for the %1 corner of block %2.")
                              .arg(CornerName(corner).toLower(), HexByte(m_block)));
}

void GraphicsWindow::SetTool(TileTool tool)
{
    m_tool = tool;
    m_tools->button(int(tool))->setChecked(true);
}

void GraphicsWindow::SetColour(int value)
{
    // Only two bits are kept, so 5 becomes 1 and the button lookup below always finds one of the
    // four buttons.
    m_colour = value & 3;
    m_colours->button(m_colour)->setChecked(true);
}

ChrUnitPixels GraphicsWindow::UnitPixels() const
{
    ChrUnitPixels pixels{};
    ReadChrUnit(m_image, m_unit, pixels);  // the window opens on images that hold every unit
    return pixels;
}

void GraphicsWindow::UseToolAt(int x, int y, int stroke)
{
    // Pixels outside the sheet come from presses on its border or drags; they do nothing.
    if (x < 0 || y < 0 || x >= kChrSheetWidth || y >= kChrSheetHeight)
        return;
    // The tile is the 8×8 cell under the pixel: row y / 8 times the tiles per row, plus column x /
    // 8.
    const int tile = (y / 8) * kChrSheetTilesPerRow + x / 8;
    // While a corner is armed the click sets that corner's tile number instead of drawing, and
    // m_pickedTile is left as it was.
    if (m_corner >= 0) {
        const int corner = m_corner;
        if (SetBlockTile(m_block, corner, TileNumberOf(tile)))
            ArmCorner(corner < 3 ? corner + 1 : -1);  // the next corner follows, as one reads
        return;
    }
    m_pickedTile = tile;
    ChrUnitPixels pixels = UnitPixels();
    switch (m_tool) {
    case TileTool::Pencil:
        SetChrSheetValue(pixels, x, y, m_colour);
        // The stroke number from the press lets every pencil step of one drag merge into a single
        // undo step.
        CommitUnit(pixels, tr("Draw"), stroke);
        break;
    case TileTool::Fill:
        FillTileArea(pixels, tile, x % 8, y % 8, m_colour);
        // Fill passes no stroke, so each fill is an undo step of its own.
        CommitUnit(pixels, tr("Fill"));
        break;
    // Picking only changes the current colour; nothing is committed.
    case TileTool::Pick: SetColour(ChrSheetValue(pixels, x, y)); break;
    }
    // Repainting shows the new picked-tile highlight even when no byte changed.
    RepaintTiles();
}

int GraphicsWindow::TileNumberOf(int tile) const
{
    if (!m_look->Usable() || tile < 0 || tile >= kChrUnitTiles)
        return -1;
    const int background = m_look->Graphics().BackgroundUnit[std::size_t(m_start.World)];
    // The world's two background units map to numbers 00-7F, e.g. unit background + 1, tile 5
    // gives 64 + 5 = 0x45.
    if (m_unit == background || m_unit == background + 1)
        return 64 * (m_unit - background) + tile;
    // The two shared units map to 80-FF, e.g. unit kAnimatedUnit + 1, tile 5 gives 0x80 + 64 + 5 =
    // 0xC5; any other unit has no number.
    if (m_unit == kAnimatedUnit || m_unit == kAnimatedUnit + 1)
        return 0x80 + 64 * (m_unit - kAnimatedUnit) + tile;
    return -1;
}

bool GraphicsWindow::SetBlockTile(int block, int corner, int number)
{
    if (!m_layout || !m_look->Usable())
        return false;
    // TileNumberOf returns -1 for units the blocks cannot show; that lands here and explains which
    // units they can use.
    if (number < 0 || number > 255) {
        const int background = m_look->Graphics().BackgroundUnit[std::size_t(m_start.World)];
        ShowNote(tr("Unit %1 holds none of world %2's background tiles: blocks show units %3 and "
                    "%4 (tiles 00-7F) and %5 and %6 (tiles 80-FF).")
                     .arg(HexByte(m_unit))
                     .arg(m_start.World + 1)
                     .arg(HexByte(background), HexByte(background + 1), HexByte(kAnimatedUnit),
                          HexByte(kAnimatedUnit + 1)));
        return false;
    }
    // The top two bits of the block pick the table and the low six the entry, e.g. block 0x47 is
    // table 1, entry 7.
    const QuadTable &table = (*m_layout)[std::size_t(block >> 6)];
    const int entry = block & 63;
    // A table may hold fewer than 64 entries; an entry past its end reads bytes that belong to the
    // next table, so the edit is refused here.
    if (entry >= table.Entries) {
        ShowNote(tr("Block %1 reads its tiles past the end of its table, from bytes of the next "
                    "one: change them there.")
                     .arg(HexByte(block)));
        return false;
    }
    // Each entry is four bytes, one per corner: block 0x47, corner 2 writes byte Offset + 4 * 7 +
    // 2 = Offset + 30. Stroke 0 makes it an undo step of its own.
    PushBytes({{table.Offset + 4 * entry + corner, std::uint8_t(number)}},
              tr("Set a tile of block %1").arg(HexByte(block)), 0);
    return true;
}

void GraphicsWindow::TurnPickedTile(TileTurn turn)
{
    ChrUnitPixels pixels = UnitPixels();
    // The picked tile is read, turned and written back into the whole unit, which CommitUnit then
    // diffs against the image.
    SetTile(pixels, m_pickedTile, TurnTile(TileOf(pixels, m_pickedTile), turn));
    CommitUnit(pixels, tr("Turn a tile"));
}

void GraphicsWindow::CopyPickedTile()
{
    PutTileOnClipboard(TileOf(UnitPixels(), m_pickedTile), ShownColours());
    ShowNote(tr("Tile %1 copied.").arg(HexByte(m_pickedTile)));
}

void GraphicsWindow::PastePickedTile()
{
    TilePixels tile{};
    // Colours on the clipboard are mapped back to values 0..3 through the colours shown now; on
    // failure the tile is left unchanged.
    if (Outcome taken = TakeTileFromClipboard(ShownColours(), tile); !taken) {
        ShowNote(taken.Message + QLatin1Char(' ') + tr("Nothing was pasted."));
        return;
    }
    ChrUnitPixels pixels = UnitPixels();
    SetTile(pixels, m_pickedTile, tile);
    CommitUnit(pixels, tr("Paste a tile"));
}

TileColours GraphicsWindow::ShownColours() const
{
    if (!m_look->Usable())  // four greys, as the command line's export
        return {qRgb(0, 0, 0), qRgb(85, 85, 85), qRgb(170, 170, 170), qRgb(255, 255, 255)};
    return TilePaletteColours(m_look->Graphics(), m_start.World, m_start.BackgroundSet,
                              m_start.SpriteSet, m_paletteChoice, m_start.NesColours);
}

void GraphicsWindow::CommitUnit(const ChrUnitPixels &pixels, const QString &name, int stroke)
{
    // The whole unit is encoded again, but only the bytes that differ from the image go into the
    // step, so an edit that changes nothing adds no step.
    const QByteArray bytes = EncodeChrUnit(pixels);
    const qint64 offset = ChrUnitOffset(m_unit);
    ImageBytes after;
    for (qint64 i = 0; i < bytes.size(); ++i)
        if (bytes[i] != m_image[offset + i])
            after.emplace_back(offset + i, std::uint8_t(bytes[i]));
    PushBytes(after, name, stroke);
}

void GraphicsWindow::PushBytes(const ImageBytes &after, const QString &name, int stroke)
{
    // before and changed are filtered by the same test in the same order, so index i of one
    // matches index i of the other, which ImageBytesCommand::mergeWith relies on.
    ImageBytes before;
    for (const auto &[offset, value] : after)
        if (std::uint8_t(m_image[offset]) != value)
            before.emplace_back(offset, std::uint8_t(m_image[offset]));
    if (before.empty())
        return;  // nothing would change: no step
    ImageBytes changed;
    for (const auto &[offset, value] : after)
        if (std::uint8_t(m_image[offset]) != value)
            changed.emplace_back(offset, value);
    // QUndoStack::push runs the command's redo at once, so the bytes reach m_image through
    // PutBytes, not here. The command keeps a pointer to this window, which is why the destructor
    // clears the stack first.
    m_undo.push(new ImageBytesCommand([this](const ImageBytes &bytes) { PutBytes(bytes); },
                                      std::move(before), std::move(changed), name, stroke));
}

void GraphicsWindow::PutBytes(const ImageBytes &bytes)
{
    if (bytes.empty())
        return;
    // from and to become the smallest offset and one past the largest, e.g. offsets 0x12 and 0x15
    // give the range 0x12 up to 0x16.
    qint64 from = bytes.front().first;
    qint64 to = from + 1;
    for (const auto &[offset, value] : bytes) {
        m_image[offset] = char(value);
        from = std::min(from, offset);
        to = std::max(to, offset + 1);
    }
    // The look re-reads the changed range so the block sheet below is painted from the new bytes.
    m_look->TakeImageBytes(m_image, from, to);
    RepaintTiles();
    RepaintBlocks();
    ShowBlockInfo();
    Q_EMIT ImageChanged(from, to);
}

void GraphicsWindow::RepaintTiles()
{
    const TileColours colours = ShownColours();
    m_tileSheet->SetPicture(PaintChrSheet(UnitPixels(), colours, kTileZoom, m_pickedTile));
    for (int v = 0; v < 4; ++v) {
        const QColor colour(colours[std::size_t(v)]);
        // Each colour button is filled with its colour, and its digit is black on light colours
        // and white on dark ones so it stays readable.
        m_colours->button(v)->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                                .arg(colour.name(), colour.lightness() > 128
                                                                        ? QStringLiteral("black")
                                                                        : QStringLiteral("white")));
    }
}

void GraphicsWindow::RepaintBlocks()
{
    if (!m_look->Usable())
        return;
    // The blocks are painted with the start area's world and background set only; the palette box
    // affects the tile sheet alone.
    const MetatilePictures &pictures =
        m_look->Metatiles(m_start.World, m_start.BackgroundSet, m_start.NesColours);
    m_blockSheet->SetPicture(PaintBlockSheet(pictures.Sheet, kBlockZoom, m_block));
}

void GraphicsWindow::ShowBlockInfo()
{
    const int table = m_block >> 6;
    const int entry = m_block & 63;
    if (!m_look->Usable() || !m_layout) {
        m_blockInfo->setText(tr("The blocks can't be shown: %1.").arg(m_look->Reason()));
        for (int c = 0; c < 4; ++c)
            m_corners->button(c)->setEnabled(false);
        return;
    }
    // A block whose entry lies past its table's end gets a note in the text and disabled corner
    // buttons, matching the refusal in SetBlockTile.
    const bool own = entry < (*m_layout)[std::size_t(table)].Entries;
    m_blockInfo->setText(
        tr("Block %1: table %2, entry %3, sub-palette %4%5")
            .arg(HexByte(m_block))
            .arg(table)
            .arg(HexByte(entry))
            .arg(m_block >> 6)
            .arg(own ? QString() : tr(" (its tiles are bytes of the next table)")));
    const auto &quads = m_look->Graphics().Quads[std::size_t(table)];
    for (int c = 0; c < 4; ++c) {
        QAbstractButton *button = m_corners->button(c);
        button->setText(
            tr("%1: %2").arg(CornerName(c), HexByte(quads[std::size_t(4 * entry + c)])));
        button->setEnabled(own);
    }
}

void GraphicsWindow::ShowUses()
{
    m_uses->clear();
    if (!m_look->Usable())
        return;
    // The area maps are built the first time they are needed and reused for every later block.
    if (!m_mapsBuilt) {
        // The maps depend on the level data alone, which this window never changes.
        m_maps = BuildAreaMaps(m_image, m_start.Addresses, m_look->Map());
        m_mapsBuilt = true;
    }
    const std::vector<BlockUse> uses = FindBlockUses(m_maps, m_block);
    // An empty result still gets a line, so the list never looks as if it failed to load.
    if (uses.empty())
        m_uses->addItem(tr("No area shows block %1.").arg(HexByte(m_block)));
    for (const BlockUse &use : uses)
        m_uses->addItem(BlockUseText(use));
}

void GraphicsWindow::ShowNote(const QString &text)
{
    m_note->setText(text);
}

QString GraphicsWindow::Note() const
{
    return m_note->text();
}

QString GraphicsWindow::UnitUsersText(int unit) const
{
    return m_look->Usable() ? ChrUnitUsersText(m_look->Graphics(), unit)
                            : tr("Unit %1.").arg(HexByte(unit));
}

std::vector<qint64> GraphicsWindow::ChangedOffsets() const
{
    // A set keeps the offsets sorted and without repeats, even where a block table and the CHR
    // range overlap.
    std::set<qint64> offsets;
    const QByteArray &before = m_start.Image;
    // The end is capped by both images' sizes, so a short image cannot be read past its end.
    const qint64 chrEnd = std::min<qint64>(
        {m_image.size(), before.size(), kChrFirst + qint64(kChrUnitCount) * 0x400});
    for (qint64 at = kChrFirst; at < chrEnd; ++at)
        if (m_image[at] != before[at])
            offsets.insert(at);
    if (m_layout)
        for (const QuadTable &table : *m_layout)
            for (qint64 at = table.Offset; at < table.Offset + 4 * table.Entries; ++at)
                if (m_image[at] != before[at])
                    offsets.insert(at);
    return {offsets.begin(), offsets.end()};
}

std::vector<int> GraphicsWindow::ChangedSharedUnits() const
{
    std::set<int> units;
    if (!m_look->Usable())
        return {};
    for (qint64 at : ChangedOffsets()) {
        // Offsets below the CHR range come from block tables and belong to no unit.
        if (at < kChrFirst)
            continue;
        // Each unit is 0x400 bytes, e.g. offset kChrFirst + 0xC05 gives unit 3.
        const int unit = int((at - kChrFirst) / 0x400);
        // Only units drawn by more than one world are reported, since a change to them shows in
        // each of those worlds.
        if (UsersOfChrUnit(m_look->Graphics(), unit).WorldCount() > 1)
            units.insert(unit);
    }
    return {units.begin(), units.end()};
}

}  // namespace reshaper
