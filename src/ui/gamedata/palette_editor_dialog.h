#pragma once

#include "core/gamedata/palette_table.h"
#include "core/rom/rom_tables.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace reshaper {

class PictureSurface;

/**
 * "Edit level colors": the level and enemy palettes of worlds 1 to 7, changed with a colour
 * picker. It edits its own copy of the palette bytes; the caller stores them on OK. Every colour
 * shows its number in hexadecimal (the picked one beside the picker, each cell in its tooltip),
 * and the sets are named as the game uses them.
 */
class PaletteEditorDialog : public QDialog {
    Q_OBJECT
public:
    /**
     * \a bytes as read from the image, shown in \a nesColours; \a world (0..6), \a levelSet and
     * \a enemySet are shown first (those of the current area).
     */
    PaletteEditorDialog(const PaletteBytes &bytes, const NesColourArray &nesColours, int world,
                        int levelSet, int enemySet, QWidget *parent = nullptr);

    const PaletteBytes &Bytes() const { return m_bytes; }
    int World() const { return m_world; }
    int LevelSet() const { return m_levelSet; }
    int EnemySet() const { return m_enemySet; }
    int PickedColour() const { return m_picked; }

    /** The tooltip of a cell of the picker or a grid, at \a pixel of the surface; empty elsewhere. */
    QString CellToolTip(const QWidget *surface, QPoint pixel) const;

Q_SIGNALS:
    /** A colour of the bytes changed: the level view can show them while the dialog is open. */
    void BytesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateWidgets();
    void ConnectWidgets();
    void ShowWorld(int world);
    void Pick(QPoint pixel);
    void PaintCell(PaletteKind kind, QPoint pixel);
    void RepaintPicker();
    void RepaintGrids();

    PaletteBytes m_bytes;
    NesColourArray m_nesColours;
    int m_world = 0;
    int m_levelSet = 0;
    int m_enemySet = 0;
    int m_picked = 0;

    QLabel *m_worldNumber = nullptr;
    QScrollBar *m_worldBar = nullptr;
    QListWidget *m_levelList = nullptr;
    QListWidget *m_enemyList = nullptr;
    PictureSurface *m_levelGrid = nullptr;
    PictureSurface *m_enemyGrid = nullptr;
    PictureSurface *m_picker = nullptr;
    QLabel *m_pickedLabel = nullptr;
    QLabel *m_levelNote = nullptr;
    QLabel *m_enemyNote = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

}  // namespace reshaper
