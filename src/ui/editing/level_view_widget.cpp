/*
 * Shows the area being edited inside a scroll area whose scroll bars count in cells. Cells are 16
 * picture pixels square, and the picture is drawn scaled by m_zoom. Scroll position moves both
 * ways with the editor's ViewState: SyncWithState pushes the state into the bars, while scrolling,
 * resizing and zooming write the bars back into the state. m_syncing keeps the bar changes made
 * during a sync from being written back halfway. Selection frames, the rubber band, exit marks and
 * the arrival cell are handed in by setters and painted over the picture by Render. Mouse input
 * becomes signals in viewport-relative picture pixels or cells, except middle-button panning and
 * wheel scrolling and zooming, which are handled here.
 */
#include "ui/editing/level_view_widget.h"

#include "core/editing/selection.h"

#include "core/area/property_tables.h"
#include "view/editor/editor.h"
#include "view/render/area_picture.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace reshaper {

namespace {

/** The frames' colours: as the level view has always drawn them, with a dark line under them. */
const QColor kObjectFrame(255, 255, 255);
const QColor kEnemyFrame(255, 192, 128);
const QColor kFrameShade(0, 0, 0);
const QColor kBandFill(80, 160, 255, 70);
const QColor kBandLine(80, 160, 255);
/** The exits' labels: light text on a dark box, a red box where something is wrong. */
const QColor kExitLabelFill(0, 0, 0, 175);
const QColor kExitWarnedFill(170, 0, 0, 210);
const QColor kExitWarnedLine(255, 70, 70);
const QColor kExitText(255, 255, 255);
const QColor kExitArrow(255, 230, 60);
const QColor kArrivalLine(80, 255, 120);
/** An arrow is at least this many cells long, even from an exit near the edge of the view. */
constexpr int kMinArrowCells = 3;

void DrawFrames(QPainter &painter, const QList<QRect> &frames, const QColor &colour,
                const std::function<QRectF(const QRect &)> &toWidget)
{
    // Each frame is drawn twice: a solid black line, then the coloured dashes on top. The dash
    // gaps show black, so frames stay visible on light and dark tiles alike.
    QPen shade(kFrameShade, 1);
    QPen dashes(colour, 1, Qt::DashLine);
    for (const QRect &cells : frames) {
        // The half-pixel inset puts a 1-pixel pen on pixel centres just inside the rect, so the
        // line is not split across two pixels.
        const QRectF r = toWidget(cells).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(shade);
        painter.drawRect(r);
        painter.setPen(dashes);
        painter.drawRect(r);
    }
}

/** A label in a small box with its top-left corner at \a at, kept inside \a bounds. */
QRectF DrawLabel(QPainter &painter, QPointF at, const QString &text, const QColor &fill,
                 const QRectF &bounds)
{
    const QFontMetricsF metrics(painter.font());
    // The box is the text width plus 6 by the line height plus 2.
    QRectF box(at, QSizeF(metrics.horizontalAdvance(text) + 6, metrics.height() + 2));
    // The box is clamped inside bounds. For example, with bounds 0 to 200, a 50-wide box at x=180
    // moves to 150. The max keeps the clamp range valid when the box is wider than bounds, pinning
    // it to the left or top edge.
    box.moveLeft(std::clamp(box.left(), bounds.left(),
                            std::max(bounds.left(), bounds.right() - box.width())));
    box.moveTop(std::clamp(box.top(), bounds.top(),
                           std::max(bounds.top(), bounds.bottom() - box.height())));
    painter.fillRect(box, fill);
    painter.setPen(kExitText);
    painter.drawText(box, Qt::AlignCenter, text);
    return box;
}

/** An arrow from the middle of \a from to the nearer side edge of \a bounds. */
void DrawExitArrow(QPainter &painter, const QRectF &from, const QRectF &bounds, qreal cell,
                   const QString &label, const QColor &fill)
{
    const QPointF start = from.center();
    const qreal toLeft = start.x() - bounds.left();
    const qreal toRight = bounds.right() - start.x();
    // Toward the nearer side, unless the arrow would be too short to be seen.
    bool right = toRight <= toLeft;
    // For example, with cells of 32 pixels and the start 40 pixels from the left edge of a
    // 640-pixel view, left is nearer. But 40 is under 3 cells (96), so the arrow points right
    // instead.
    if ((right ? toRight : toLeft) < kMinArrowCells * cell)
        right = !right;
    // The arrow ends 4 pixels inside the view's edge, so its tip is not cut off.
    const qreal endX = right ? bounds.right() - 4 : bounds.left() + 4;
    const QPointF end(endX, start.y());
    const qreal head = std::max<qreal>(6, cell / 3);
    // The barbs lie behind the tip, toward the start, so they go left of a right-pointing arrow.
    const qreal way = right ? -1 : 1;
    // A 4-pixel dark line goes under the 2-pixel yellow one, so the arrow shows on any background.
    painter.setPen(QPen(kFrameShade, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(start, end);
    painter.setPen(QPen(kExitArrow, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(start, end);
    const QPolygonF tip(
        {end, end + QPointF(way * head, -head / 2), end + QPointF(way * head, head / 2)});
    painter.setBrush(kExitArrow);
    painter.drawPolygon(tip);
    // The brush is cleared so later rectangles drawn with this painter are not filled yellow.
    painter.setBrush(Qt::NoBrush);
    const QFontMetricsF metrics(painter.font());
    const qreal width = metrics.horizontalAdvance(label) + 6;
    // The label sits just behind the arrowhead on the start side, 3 pixels below the line, and
    // DrawLabel keeps it in view.
    DrawLabel(painter, QPointF(right ? endX - head - width : endX + head, start.y() + 3), label,
              fill, bounds);
}

}  // namespace

namespace {

/** The cells of every selected item of \a target that exists. */
QList<QRect> FrameCells(const EditorState &state, const ViewTables &tables, int target, int count)
{
    QList<QRect> cells;
    // Selection indices are 1-based. Indices outside 1 to count, such as those left over after
    // items were deleted, are skipped, not framed.
    for (int index : SelectedItems(state, state.View, target))
        if (index >= 1 && index <= count)
            cells.append(ItemCells(state, state.View, tables.Properties, target, index));
    return cells;
}

}  // namespace

QList<QRect> ObjectFrameCells(const EditorState &state, const ViewTables &tables)
{
    // With overlays hidden, no object frames are drawn at all.
    if (!state.View.Options.ShowOverlays)
        return {};
    return FrameCells(state, tables, kObjectTarget, state.Document.ObjectCount());
}

QList<QRect> EnemyFrameCells(const EditorState &state, const ViewTables &tables)
{
    const ViewOptions &options = state.View.Options;
    // Enemy frames need both overlays and enemies shown.
    if (!options.ShowOverlays || !options.ShowEnemies)
        return {};
    return FrameCells(state, tables, kEnemyTarget, state.Document.EnemyCount());
}

// The table is built once. QT_TR_NOOP only marks the strings for translation, and tr translates
// them at each call in this class's context.
QList<KeyHelp> LevelViewWidget::MouseHelp()
{
    // clang-format off
    static const std::array<std::pair<const char *, const char *>, 10> kLines = {{
        {QT_TR_NOOP("Mouse"),
         QT_TR_NOOP("Click to select, drag with the left button to move the selection; "
                    "Ctrl+wheel zooms")},
        {QT_TR_NOOP("Ctrl+click"),
         QT_TR_NOOP("Add an object or enemy to the selection, or take it out")},
        {QT_TR_NOOP("Drag on empty space"),
         QT_TR_NOOP("Select what the band touches (with Ctrl: add it to the selection)")},
        {QT_TR_NOOP("Right click"),
         QT_TR_NOOP("Add, delete, copy, cut, paste here; change the selection's type")},
        {QT_TR_NOOP("Wheel / Shift+wheel"),
         QT_TR_NOOP("Scroll along / across the area")},
        {QT_TR_NOOP("Middle button drag"),
         QT_TR_NOOP("Pan the view")},
        {QT_TR_NOOP("Click or drag in the overview"),
         QT_TR_NOOP("Scroll the view to that part of the area")},
        {QT_TR_NOOP("Palette entry, then clicks"),
         QT_TR_NOOP("Add one at each clicked cell (Escape ends the pick)")},
        {QT_TR_NOOP("Double click on an exit"),
         QT_TR_NOOP("Open the area it leads to, at the arrival")},
        {QT_TR_NOOP("Mouse back / forward buttons"),
         QT_TR_NOOP("Back and forward through the exits followed")},
    }};
    // clang-format on
    QList<KeyHelp> lines;
    for (const auto &[keys, action] : kLines)
        lines.append({tr(keys), tr(action)});
    return lines;
}

LevelViewWidget::LevelViewWidget(QWidget *parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("lvl"));
    setFrameShape(QFrame::NoFrame);
    // The bars are always shown, so the viewport's size, on which the scroll ranges depend, does
    // not change when a range becomes empty.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setMouseTracking(true);  // the status bar follows the pointer
    // Render fills the whole viewport black before drawing, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 120);
}

void LevelViewWidget::SetEditor(Editor *editor)
{
    m_editor = editor;
    // Loads the new editor's scroll position into the bars and repaints.
    SyncWithState();
}

QSize LevelViewWidget::AreaSize() const
{
    // Without a started editor, the view is sized as one screen.
    if (!m_editor || !m_editor->IsStarted())
        return {kScreenColumns, kScreenRows};
    return AreaCells(m_editor->Document().IsVertical != 0);
}

void LevelViewWidget::UpdateScrollRanges()
{
    const QSize area = AreaSize();
    const QSize view = viewport()->size();
    // Whole cells in sight: the last cell of the area can be seen whole.
    const int columns = std::max(1, view.width() / CellPixels());
    const int rows = std::max(1, view.height() / CellPixels());
    horizontalScrollBar()->setRange(0, std::max(0, area.width() - columns));
    verticalScrollBar()->setRange(0, std::max(0, area.height() - rows));
    horizontalScrollBar()->setPageStep(columns);
    verticalScrollBar()->setPageStep(rows);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
}

QRect LevelViewWidget::VisibleCells() const
{
    // Unlike the scroll ranges, this rounds up, so partly seen cells count. In the example above
    // it gives 16 columns, which is what Render asks the editor to bring up to date.
    const int columns = (viewport()->width() + CellPixels() - 1) / CellPixels();
    const int rows = (viewport()->height() + CellPixels() - 1) / CellPixels();
    return QRect(horizontalScrollBar()->value(), verticalScrollBar()->value(), std::max(1, columns),
                 std::max(1, rows));
}

void LevelViewWidget::WriteScrollToState()
{
    if (!m_editor)
        return;
    ViewState &v = m_editor->State().View;
    const QRect visible = VisibleCells();
    v.ScrollX = visible.x();
    v.ScrollY = visible.y();
    // The keys keep the selection among the cells seen whole.
    v.VisibleColumns = std::max(1, viewport()->width() / CellPixels());
    v.VisibleRows = std::max(1, viewport()->height() / CellPixels());
}

void LevelViewWidget::SyncWithState()
{
    // Setting the bar values below triggers scrollContentsBy, which does nothing while this is
    // set, so the state is not rewritten halfway through.
    m_syncing = true;
    UpdateScrollRanges();
    if (m_editor) {
        const ViewState &v = m_editor->State().View;
        horizontalScrollBar()->setValue(v.ScrollX);
        verticalScrollBar()->setValue(v.ScrollY);
    }
    // setValue clamps to the ranges, so writing back makes the state agree with where the bars
    // actually ended up.
    WriteScrollToState();
    m_syncing = false;
    viewport()->update();
    // ViewMoved is emitted once, after the bars and the state agree.
    Q_EMIT ViewMoved();
}

void LevelViewWidget::ScrollToCell(QPoint cell)
{
    horizontalScrollBar()->setValue(cell.x());
    verticalScrollBar()->setValue(cell.y());
}

void LevelViewWidget::scrollContentsBy(int, int)
{
    // Bars moved during a sync or a zoom are written back by that code itself.
    if (m_syncing)
        return;
    // The arguments are ignored: Render draws from the bar values, not by shifting pixels already
    // shown.
    WriteScrollToState();
    viewport()->update();
    Q_EMIT ViewMoved();
}

void LevelViewWidget::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes the ranges and may clamp the bars. The clamped values are written to the
    // state, and the repaint is left to the resize itself.
    m_syncing = true;
    UpdateScrollRanges();
    WriteScrollToState();
    m_syncing = false;
    Q_EMIT ViewMoved();
}

void LevelViewWidget::SetZoom(int zoom)
{
    // Zooms about the top-left corner, so the top-left cell stays in place.
    ZoomAbout(zoom, QPointF(0, 0));
}

void LevelViewWidget::ZoomAbout(int zoom, QPointF widgetPosition)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    // Clamping can leave the zoom unchanged, and then nothing moves or repaints.
    if (zoom == m_zoom)
        return;
    // The cell under the pointer is read before m_zoom changes, so it uses the old cell size.
    const QPoint cell = CellAt(widgetPosition);
    m_zoom = zoom;
    m_syncing = true;
    UpdateScrollRanges();
    // The cell under the pointer stays under it, as far as the area's ends allow.
    const QPoint inView(int(std::floor(widgetPosition.x() / CellPixels())),
                        int(std::floor(widgetPosition.y() / CellPixels())));
    // The new scroll puts that cell back under the pointer at the new cell size. setValue clamps
    // it at the area's ends.
    horizontalScrollBar()->setValue(cell.x() - inView.x());
    verticalScrollBar()->setValue(cell.y() - inView.y());
    WriteScrollToState();
    m_syncing = false;
    viewport()->update();
    Q_EMIT ViewMoved();
}

QPoint LevelViewWidget::CellAt(QPointF widgetPosition) const
{
    const QPointF pixel = ViewPixelAt(widgetPosition);
    // For example, at zoom 2 a pointer at x=70 is picture pixel 35, which is cell 2 plus the
    // horizontal scroll.
    return {horizontalScrollBar()->value() + int(std::floor(pixel.x() / 16)),
            verticalScrollBar()->value() + int(std::floor(pixel.y() / 16))};
}

// The result is relative to the viewport's top left and has no scroll added. Listeners of Pressed,
// Moved and Released must add the scroll themselves.
QPointF LevelViewWidget::ViewPixelAt(QPointF widgetPosition) const
{
    // Whole picture pixels: the pixel a zoomed cell belongs to, not the nearest one.
    return {std::floor(widgetPosition.x() / m_zoom), std::floor(widgetPosition.y() / m_zoom)};
}

void LevelViewWidget::SetSelectionCells(QList<QRect> cellRects)
{
    // Equal lists cause no repaint. The other setters do the same, except SetRubberBand, which
    // always repaints.
    if (cellRects == m_objectFrames)
        return;
    m_objectFrames = std::move(cellRects);
    viewport()->update();
}

void LevelViewWidget::SetEnemySelectionCells(QList<QRect> cellRects)
{
    if (cellRects == m_enemyFrames)
        return;
    m_enemyFrames = std::move(cellRects);
    viewport()->update();
}

void LevelViewWidget::SetEnemySelectionPixels(QList<QRect> pixelRects)
{
    if (pixelRects == m_enemyPixelFrames)
        return;
    m_enemyPixelFrames = std::move(pixelRects);
    viewport()->update();
}

void LevelViewWidget::SetRubberBand(std::optional<QRect> cellRect)
{
    m_rubberBand = cellRect;
    viewport()->update();
}

void LevelViewWidget::SetExitMarks(QList<ExitMark> marks)
{
    if (marks == m_exitMarks)
        return;
    m_exitMarks = std::move(marks);
    viewport()->update();
}

void LevelViewWidget::SetArrivalCell(std::optional<QPoint> cell)
{
    if (cell == m_arrival)
        return;
    m_arrival = cell;
    viewport()->update();
}

void LevelViewWidget::Render(QPainter &painter) const
{
    const QRect target(QPoint(0, 0), viewport()->size());
    painter.fillRect(target, Qt::black);
    if (!m_editor || !m_editor->IsStarted())
        return;
    // Only the pages in sight need to be up to date for this paint.
    const QImage &picture = m_editor->Area(VisibleCells()).Image;
    // With an empty picture, the view stays black and no overlays are drawn.
    if (picture.isNull())
        return;
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // The part of the picture in sight, in picture pixels, cut at the picture's edges.
    const QRect source = QRect(16 * scroll, QSize((target.width() + m_zoom - 1) / m_zoom,
                                                  (target.height() + m_zoom - 1) / m_zoom))
                             .intersected(picture.rect());
    // The source is cut to the picture, so whatever lies past the area's ends stays black. The
    // view's size is rounded up to whole picture pixels, so a partly shown last pixel is still
    // drawn.
    if (!source.isEmpty()) {
        const QRect onScreen(QPoint(0, 0), source.size() * m_zoom);
        // At zoom 1 the image is copied unscaled. Otherwise each picture pixel becomes a
        // zoom-by-zoom square.
        if (m_zoom == 1)
            painter.drawImage(QPoint(0, 0), picture, source);
        else
            painter.drawImage(onScreen, picture, source);
    }
    const int cell = CellPixels();
    // Maps a cell rect to viewport coordinates by taking away the scroll and scaling by the cell
    // size.
    const auto toWidget = [&](const QRect &cells) {
        return QRectF((cells.x() - scroll.x()) * cell, (cells.y() - scroll.y()) * cell,
                      cells.width() * cell, cells.height() * cell);
    };
    DrawFrames(painter, m_objectFrames, kObjectFrame, toWidget);
    DrawFrames(painter, m_enemyFrames, kEnemyFrame, toWidget);
    // Enemy pixel frames are in picture pixels, so the scroll is taken away in pixels (16 per
    // cell) and the result is scaled by the zoom alone.
    DrawFrames(painter, m_enemyPixelFrames, kEnemyFrame, [&](const QRect &pixels) {
        return QRectF((pixels.x() - 16 * scroll.x()) * m_zoom,
                      (pixels.y() - 16 * scroll.y()) * m_zoom, pixels.width() * m_zoom,
                      pixels.height() * m_zoom);
    });
    if (m_arrival) {
        // The player's top is in the arrival cell; he is two cells tall.
        const QRectF player = toWidget(QRect(*m_arrival, QSize(1, 2))).adjusted(1, 1, -1, -1);
        painter.setPen(QPen(kFrameShade, 4));
        painter.drawRoundedRect(player, 3, 3);
        painter.setPen(QPen(kArrivalLine, 2));
        painter.drawRoundedRect(player, 3, 3);
    }
    if (!m_exitMarks.isEmpty()) {
        QFont font = painter.font();
        // The labels grow with the zoom. For example, zoom 2 gives 12-pixel text.
        font.setPixelSize(8 + 2 * m_zoom);
        painter.setFont(font);
        const QRectF bounds(QPointF(0, 0), QSizeF(viewport()->size()));
        for (const ExitMark &mark : m_exitMarks) {
            const QRectF r = toWidget(mark.Cells);
            const QColor fill = mark.Warned ? kExitWarnedFill : kExitLabelFill;
            if (mark.Warned) {
                painter.setPen(QPen(kExitWarnedLine, 2));
                painter.drawRect(r.adjusted(1, 1, -1, -1));
            }
            // Arrow marks are drawn even when their cells are out of sight, so an exit beyond the
            // view still points to the nearer edge. Plain labels are drawn only for cells in view,
            // just above the cell.
            if (mark.Arrow)
                DrawExitArrow(painter, r, bounds, cell, mark.Label, fill);
            else if (r.intersects(bounds))
                DrawLabel(painter, QPointF(r.left(), r.top() - QFontMetricsF(font).height() - 3),
                          mark.Label, fill, bounds);
        }
    }
    // The band is painted last, so it lies over frames and labels.
    if (m_rubberBand) {
        const QRectF band = toWidget(*m_rubberBand).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.fillRect(band, kBandFill);
        painter.setPen(QPen(kBandLine, 1, Qt::DashLine));
        painter.drawRect(band);
    }
}

bool LevelViewWidget::event(QEvent *event)
{
    // Mouse events sent to the view itself rather than its viewport (the viewport lies at its
    // top left) are handled as the viewport's.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    // QFrame::event passes them, by way of QWidget::event, to the handlers below.
    case QEvent::ContextMenu: return QFrame::event(event);
    default: return QAbstractScrollArea::event(event);
    }
}

void LevelViewWidget::paintEvent(QPaintEvent *)
{
    // A QAbstractScrollArea must paint on its viewport, not on itself.
    QPainter painter(viewport());
    Render(painter);
}

void LevelViewWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::BackButton || event->button() == Qt::ForwardButton) {
        // true means forward, false means back.
        Q_EMIT HistoryButton(event->button() == Qt::ForwardButton);
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        // The pan remembers where the drag began and the scroll at that moment. Moves are measured
        // from there, so rounding does not build up.
        m_panFrom = event->position();
        m_panScroll = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        viewport()->setCursor(Qt::ClosedHandCursor);
        return;
    }
    // Any other button, right included, is passed on as a press at a picture pixel.
    Q_EMIT Pressed(ViewPixelAt(event->position()), event->button(), event->modifiers());
}

void LevelViewWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        Q_EMIT DoubleClicked(CellAt(event->position()));
        return;
    }
    // Other double clicks act as presses, so a quick second middle click still starts a pan.
    mousePressEvent(event);
}

void LevelViewWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The pointer's cell is reported on every move, even while panning.
    Q_EMIT PointerCell(CellAt(event->position()));
    if (m_panFrom) {
        // For example, a drag 50 pixels right with 32-pixel cells is 1.56 cells, rounded to 2, so
        // the scroll moves 2 cells left and the area follows the hand.
        const QPointF moved = (event->position() - *m_panFrom) / CellPixels();
        ScrollToCell(m_panScroll -
                     QPoint(int(std::lround(moved.x())), int(std::lround(moved.y()))));
        // Moves during a pan are not passed on as Moved.
        return;
    }
    Q_EMIT Moved(ViewPixelAt(event->position()), event->buttons(), event->modifiers());
}

void LevelViewWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // A middle release ends a pan and is not passed on. Any other release is emitted as Released.
    if (event->button() == Qt::MiddleButton && m_panFrom) {
        m_panFrom.reset();
        viewport()->unsetCursor();
        return;
    }
    Q_EMIT Released(ViewPixelAt(event->position()), event->button(), event->modifiers());
}

void LevelViewWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // The right button's press has opened the menu already (the window's ViewPressed); the
    // event stops here so that the main window offers no menu of its docks over the view.
    event->accept();
}

void LevelViewWidget::leaveEvent(QEvent *event)
{
    QAbstractScrollArea::leaveEvent(event);
    // No cell tells listeners the pointer has left the view.
    Q_EMIT PointerCell(std::nullopt);
}

void LevelViewWidget::wheelEvent(QWheelEvent *event)
{
    // Some systems turn a wheel with Shift into a sideways one: either axis counts.
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    // The event is accepted even when unused, so the wheel never scrolls a parent.
    event->accept();
    if (delta == 0)
        return;
    // Each event is one notch, however large the delta. Turning the wheel away from the user gives
    // -1.
    const int notches = delta > 0 ? -1 : 1;  // towards the user: further along the area
    if (event->modifiers() & Qt::ControlModifier) {
        // With Ctrl, turning away zooms in by one step, within the zoom limits.
        const int zoom = std::clamp(m_zoom - notches, kMinZoom, kMaxZoom);
        ZoomAbout(zoom, event->position());
        // Others are told the new zoom after the view has already applied it.
        Q_EMIT ZoomRequested(zoom);
        return;
    }
    const bool vertical = m_editor && m_editor->IsStarted() && m_editor->Document().IsVertical;
    const bool across = (event->modifiers() & Qt::ShiftModifier) != 0;
    // The plain wheel scrolls along the area: horizontally in a horizontal area, vertically in a
    // vertical one. Shift swaps this.
    QScrollBar *bar = (vertical != across) ? verticalScrollBar() : horizontalScrollBar();
    bar->setValue(bar->value() + notches * kWheelCells);
}

}  // namespace reshaper
