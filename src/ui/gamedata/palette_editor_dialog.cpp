/*
 * Implements the palette editor: a world scroll bar, a list and a colour grid for the level sets
 * and for the enemy sets, a note under each list, and a picker of NES colours. Every edit goes
 * into the dialog's copy of the palette bytes. Pressing a grid cell paints the picked colour into
 * the current world's chosen set and emits BytesChanged, so the caller can show the colours at
 * once. Changing the world or a list's row only repaints the grids and notes. Tooltips on the
 * three picture surfaces come from an event filter that asks CellToolTip for the colour under the
 * pointer.
 */
#include "ui/gamedata/palette_editor_dialog.h"

#include "core/common/hex.h"
#include "ui/gamedata/picture_surface.h"
#include "view/gamedata/game_data_pictures.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace reshaper {

namespace {

QListWidget *SetList(PaletteKind kind, const char *name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    // There is one list item per set; a set whose name is empty shows only its number.
    const int sets = PaletteSetCount(kind);
    for (int s = 0; s < sets; ++s) {
        const QString setName = PaletteSetName(kind, s);
        list->addItem(setName.isEmpty()
                          ? PaletteEditorDialog::tr("Palette %1").arg(s)
                          : PaletteEditorDialog::tr("Palette %1: %2")
                                .arg(s)
                                .arg(QCoreApplication::translate("GameData", setName.toUtf8())));
    }
    // The width fits the widest item plus the frame and 24 pixels. The height fits every row
    // without scrolling, taking each row to be as tall as the first.
    list->setFixedWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24);
    list->setFixedHeight(list->sizeHintForRow(0) * sets + 2 * list->frameWidth());
    return list;
}

/**
 * The note under a list. Its height is that of the longest note it can show, so the dialog keeps
 * its size when a note appears or goes.
 */
QLabel *NoteLabel(PaletteKind kind, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setFixedWidth(190);
    label->setStyleSheet(QStringLiteral("color: rgb(128,0,0);"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    int tallest = 0;
    for (int world = 0; world < kPaletteEditorWorlds; ++world)
        for (int set = 0; set < PaletteSetCount(kind); ++set) {
            label->setText(SharedSetNote(kind, world, set));
            // heightForWidth gives a height here because word wrap is on, and the fixed width is
            // set beforehand, so every note is measured at the width it will be shown at.
            tallest = std::max(tallest, label->heightForWidth(label->width()));
        }
    label->clear();
    label->setFixedHeight(tallest);
    return label;
}

/** "0x2D": an NES colour number as the game's bytes hold it. */
QString ColourNumber(int colour)
{
    return QStringLiteral("0x") + HexByte(colour);
}

}  // namespace

PaletteEditorDialog::PaletteEditorDialog(const PaletteBytes &bytes,
                                         const NesColourArray &nesColours, int world, int levelSet,
                                         int enemySet, QWidget *parent)
    : QDialog(parent),
      m_bytes(bytes),
      m_nesColours(nesColours),
      m_world(PaletteWorldOnOpen(world)),
      m_levelSet(std::clamp(levelSet, 0, PaletteSetCount(PaletteKind::Level) - 1)),
      m_enemySet(std::clamp(enemySet, 0, PaletteSetCount(PaletteKind::Enemy) - 1))
{
    CreateWidgets();
    ConnectWidgets();
    // ShowWorld is already connected, but setValue emits nothing when the value equals the bar's
    // current 0, so ShowWorld is also called directly on the next line.
    m_worldBar->setValue(m_world);
    ShowWorld(m_world);
    // ShowWorld paints the grids; the picker is painted once here and afterwards only when a
    // colour is picked.
    RepaintPicker();
}

void PaletteEditorDialog::CreateWidgets()
{
    setWindowTitle(tr("Edit level colors"));
    setModal(true);
    m_worldNumber = new QLabel(this);
    m_worldNumber->setObjectName(QStringLiteral("worldNumber"));
    m_worldBar = new QScrollBar(Qt::Horizontal, this);
    m_worldBar->setObjectName(QStringLiteral("HScroll1"));
    m_worldBar->setRange(0, kPaletteEditorWorlds - 1);
    m_worldBar->setPageStep(1);
    m_levelList = SetList(PaletteKind::Level, "List2", this);
    m_enemyList = SetList(PaletteKind::Enemy, "List3", this);
    // These rows are set before ConnectWidgets, so no handler runs; m_levelSet and m_enemySet
    // already hold the same indices.
    m_levelList->setCurrentRow(m_levelSet);
    m_enemyList->setCurrentRow(m_enemySet);
    m_levelGrid = new PictureSurface(QSize(64, 64), this);
    m_levelGrid->setObjectName(QStringLiteral("pals0"));
    m_enemyGrid = new PictureSurface(QSize(64, 48), this);
    m_enemyGrid->setObjectName(QStringLiteral("pals1"));
    m_picker = new PictureSurface(QSize(256, 64), this);
    m_picker->setObjectName(QStringLiteral("pals2"));
    m_levelNote = NoteLabel(PaletteKind::Level, this);
    m_enemyNote = NoteLabel(PaletteKind::Enemy, this);
    m_pickedLabel = new QLabel(this);
    m_pickedLabel->setObjectName(QStringLiteral("pickedColour"));
    for (PictureSurface *surface : {m_levelGrid, m_enemyGrid, m_picker}) {
        // The dialog filters these surfaces' events in order to answer tooltip requests; see
        // eventFilter.
        surface->installEventFilter(this);
    }
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("Cancel"));

    auto *worldRow = new QHBoxLayout;
    worldRow->addWidget(new QLabel(tr("World :"), this));
    worldRow->addWidget(m_worldNumber);
    worldRow->addStretch(1);

    auto *sets = new QGridLayout;
    sets->addWidget(new QLabel(tr("Level colors :"), this), 0, 0, 1, 2);
    sets->addWidget(new QLabel(tr("Enemy colors : (not shown in editor)"), this), 0, 2, 1, 2);
    sets->addWidget(m_levelList, 1, 0, Qt::AlignTop);
    sets->addWidget(m_levelGrid, 1, 1, Qt::AlignTop);
    sets->addWidget(m_enemyList, 1, 2, Qt::AlignTop);
    sets->addWidget(m_enemyGrid, 1, 3, Qt::AlignTop);
    sets->addWidget(m_levelNote, 2, 0, 1, 2, Qt::AlignTop);
    sets->addWidget(m_enemyNote, 2, 2, 1, 2, Qt::AlignTop);
    sets->setColumnMinimumWidth(1, 80);
    sets->setHorizontalSpacing(8);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(worldRow);
    layout->addWidget(m_worldBar);
    layout->addLayout(sets);
    auto *pickerRow = new QHBoxLayout;
    pickerRow->addWidget(new QLabel(tr("NES palette"), this));
    pickerRow->addStretch(1);
    pickerRow->addWidget(m_pickedLabel);
    layout->addLayout(pickerRow);
    layout->addWidget(m_picker, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PaletteEditorDialog::ConnectWidgets()
{
    // Tracking is on: the grids follow the thumb while it is dragged.
    connect(m_worldBar, &QScrollBar::valueChanged, this, &PaletteEditorDialog::ShowWorld);
    connect(m_levelList, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1, meaning no current item, leaves the set unchanged, but the grids are still
        // repainted.
        if (row >= 0)
            m_levelSet = row;
        RepaintGrids();
    });
    connect(m_enemyList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_enemySet = row;
        RepaintGrids();
    });
    connect(m_picker, &PictureSurface::Pressed, this, [this](QPoint pixel) { Pick(pixel); });
    // Moving with the left button held keeps picking, so the pick follows a drag.
    connect(m_picker, &PictureSurface::Moved, this, [this](QPoint pixel, Qt::MouseButtons held) {
        if (held & Qt::LeftButton)
            Pick(pixel);
    });
    connect(m_levelGrid, &PictureSurface::Pressed, this,
            [this](QPoint pixel) { PaintCell(PaletteKind::Level, pixel); });
    connect(m_enemyGrid, &PictureSurface::Pressed, this,
            [this](QPoint pixel) { PaintCell(PaletteKind::Enemy, pixel); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PaletteEditorDialog::ShowWorld(int world)
{
    m_world = std::clamp(world, 0, kPaletteEditorWorlds - 1);
    m_worldNumber->setText(QString::number(m_world + 1));
    RepaintGrids();
}

void PaletteEditorDialog::Pick(QPoint pixel)
{
    // Dragged beyond the picker, the pick stays on its nearest colour.
    m_picked = PickerColourAt(pixel.x(), pixel.y());
    RepaintPicker();
}

void PaletteEditorDialog::PaintCell(PaletteKind kind, QPoint pixel)
{
    // PaletteCellAt receives the number of sub-palettes (colours divided by 4) and gives a
    // negative cell for a point outside every cell.
    const int cell = PaletteCellAt(pixel.x(), pixel.y(), PaletteColourCount(kind) / 4);
    const int set = kind == PaletteKind::Level ? m_levelSet : m_enemySet;
    // A press outside the cells, or one for which Paint returns false, repaints nothing and emits
    // no BytesChanged.
    if (cell < 0 || !m_bytes.Paint(kind, m_world, set, cell, m_picked))
        return;
    // A set that shares its bytes with one of the other list shows the change too.
    RepaintGrids();
    Q_EMIT BytesChanged();
}

void PaletteEditorDialog::RepaintPicker()
{
    m_picker->SetPicture(PaintColourPicker(m_nesColours, m_picked));
    m_pickedLabel->setText(tr("Picked colour: %1").arg(ColourNumber(m_picked)));
}

QString PaletteEditorDialog::CellToolTip(const QWidget *surface, QPoint pixel) const
{
    // The picker gives a tip for any point inside its rectangle; an empty tip makes eventFilter
    // hide the tooltip.
    if (surface == m_picker) {
        if (!m_picker->rect().contains(pixel))
            return {};
        return tr("Colour %1").arg(ColourNumber(PickerColourAt(pixel.x(), pixel.y())));
    }
    // kind comes out as Enemy for any other surface, but the next check returns an empty tip for
    // anything that is neither grid.
    const PaletteKind kind = surface == m_levelGrid ? PaletteKind::Level : PaletteKind::Enemy;
    if (surface != m_levelGrid && surface != m_enemyGrid)
        return {};
    const int cell = PaletteCellAt(pixel.x(), pixel.y(), PaletteColourCount(kind) / 4);
    if (cell < 0)
        return {};
    const int set = kind == PaletteKind::Level ? m_levelSet : m_enemySet;
    // The cell index is split into sub-palette and colour by fours; e.g. cell 9 is sub-palette 2,
    // colour 1.
    return tr("Sub-palette %1, colour %2: %3")
        .arg(cell / 4)
        .arg(cell % 4)
        .arg(ColourNumber(m_bytes.Colour(kind, m_world, set, cell)));
}

bool PaletteEditorDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *surface = qobject_cast<QWidget *>(watched);
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = surface ? CellToolTip(surface, help->pos()) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, surface);
        // Tooltip events for the watched surfaces are always consumed here, even when the tip is
        // empty.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PaletteEditorDialog::RepaintGrids()
{
    m_levelGrid->SetPicture(
        PaintPaletteGrid(m_bytes, m_nesColours, PaletteKind::Level, m_world, m_levelSet));
    m_enemyGrid->SetPicture(
        PaintPaletteGrid(m_bytes, m_nesColours, PaletteKind::Enemy, m_world, m_enemySet));
    // The notes follow the current world and sets, and the labels' fixed heights keep the dialog's
    // size when a note appears or goes.
    m_levelNote->setText(SharedSetNote(PaletteKind::Level, m_world, m_levelSet));
    m_enemyNote->setText(SharedSetNote(PaletteKind::Enemy, m_world, m_enemySet));
}

}  // namespace reshaper
