#pragma once

#include "ui/common/about_box.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QPointF>
#include <QRect>

#include <optional>

namespace reshaper {

class Editor;
struct EditorState;
struct ViewTables;

/** An exit as the view marks it: its cells, where it leads, and whether anything is wrong. */
struct ExitMark {
    /** The exit's cells (columns and rows of the area). */
    QRect Cells;
    /** Where it leads ("→ 1-1 area 00, page 3"). */
    QString Label;
    bool Warned = false;
    /** Pointed at or selected: an arrow runs from it to the edge of the view. */
    bool Arrow = false;
    bool operator==(const ExitMark &) const = default;
};

/** The selection frames of \a state in area cells: the object's, and the enemy's when shown. */
QList<QRect> ObjectFrameCells(const EditorState &state, const ViewTables &tables);
QList<QRect> EnemyFrameCells(const EditorState &state, const ViewTables &tables);

/**
 * The level view `lvl`: shows the visible part of the editor's whole-area picture at 1x, 2x or
 * 3x, with the selection frames and a rubber band over it, and scroll bars over the area. The
 * top-left visible cell is the state's (ScrollX, ScrollY), and mouse positions are reported in
 * picture pixels relative to that cell, whatever the zoom. The wheel scrolls along the area,
 * Shift+wheel across it, Ctrl+wheel zooms about the pointer, a middle-button drag pans.
 */
class LevelViewWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 3;
    /** Cells one notch of the wheel scrolls. */
    static constexpr int kWheelCells = 3;

    explicit LevelViewWidget(QWidget *parent = nullptr);

    /** What the mouse does on the view and around it, as the key list names it. */
    static QList<KeyHelp> MouseHelp();
    /** The editor whose area picture and state the view shows; kept alive by the caller. */
    void SetEditor(Editor *editor);
    int Zoom() const { return m_zoom; }
    /** Zooms about the view's top-left corner. */
    void SetZoom(int zoom);
    /** Zooms so that the cell under \a widgetPosition stays under it. */
    void ZoomAbout(int zoom, QPointF widgetPosition);
    /**
     * Takes the scroll position from the editor's state (clamped to the area, and written back)
     * and tells the state how many cells are in sight; then repaints. Run after every change.
     */
    void SyncWithState();
    /** Scrolls so that (column, row) is the top-left visible cell, as far as the area allows. */
    void ScrollToCell(QPoint cell);

    /** Area cell (column, row) under \a widgetPosition. */
    QPoint CellAt(QPointF widgetPosition) const;
    /** Picture pixel under \a widgetPosition, relative to the top-left visible cell. */
    QPointF ViewPixelAt(QPointF widgetPosition) const;
    /** The cells in sight, whole or in part. */
    QRect VisibleCells() const;

    /** Frames drawn over the picture in the object frame's colours, in area cells. */
    void SetSelectionCells(QList<QRect> cellRects);
    /** Frames drawn in the enemy frame's colours. */
    void SetEnemySelectionCells(QList<QRect> cellRects);
    /**
     * Frames in the enemy frame's colours around boxes given in the area's own pixels (cell
     * (x, y) starts at pixel (16 x, 16 y)): the pictures the game look draws.
     */
    void SetEnemySelectionPixels(QList<QRect> pixelRects);
    /** A translucent band over \a cellRect; none for nullopt. */
    void SetRubberBand(std::optional<QRect> cellRect);
    QList<QRect> SelectionCells() const { return m_objectFrames; }
    /** The exits' labels and arrows drawn over the picture; none for an empty list. */
    void SetExitMarks(QList<ExitMark> marks);
    const QList<ExitMark> &ExitMarks() const { return m_exitMarks; }
    /** The cell where the player arrived through the last exit followed; none for nullopt. */
    void SetArrivalCell(std::optional<QPoint> cell);
    std::optional<QPoint> ArrivalCell() const { return m_arrival; }

    /** Draws what paintEvent draws into \a target, which has the viewport's size. */
    void Render(QPainter &painter) const;

Q_SIGNALS:
    void Pressed(QPointF viewPixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Moved(QPointF viewPixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void Released(QPointF viewPixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    /** Ctrl+wheel zoomed the view (about the pointer): the window's zoom entries follow. */
    void ZoomRequested(int zoom);
    /** The pointer is over area cell \a cell, or left the view (nullopt). */
    void PointerCell(std::optional<QPoint> cell);
    /** The visible cells changed: scrolled, zoomed or resized. */
    void ViewMoved();
    /** A double click of the left button on area cell \a cell. */
    void DoubleClicked(QPoint cell);
    /** The mouse's back (or forward) button was pressed over the view. */
    void HistoryButton(bool forward);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int CellPixels() const { return 16 * m_zoom; }
    /** The area's size in cells (one screen while no area is open). */
    QSize AreaSize() const;
    void UpdateScrollRanges();
    /** Writes the bars' values and the visible cells into the state. */
    void WriteScrollToState();

    Editor *m_editor = nullptr;
    int m_zoom = 1;
    QList<QRect> m_objectFrames;
    QList<QRect> m_enemyFrames;
    QList<QRect> m_enemyPixelFrames;
    std::optional<QRect> m_rubberBand;
    QList<ExitMark> m_exitMarks;
    std::optional<QPoint> m_arrival;
    /** A middle-button pan: where it started and the scroll position then. */
    std::optional<QPointF> m_panFrom;
    QPoint m_panScroll;
    bool m_syncing = false;
};

}  // namespace reshaper
