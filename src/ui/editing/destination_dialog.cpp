/*
 * Provides a modal dialog that picks where an exit leads. Choosing a world in the combo box fills
 * a list with that world's areas and their first-screen thumbnails. Choosing an area loads its
 * whole picture, at half size, into an ArrivalPicker, where a click gives a page and a column. The
 * choice is held in m_area, m_page and m_column. ShowArea resets page and column, while clicks and
 * Choose set them. ShowChoice runs after every change, turning OK on or off and rewriting the
 * explanation. The constructor creates the widgets before connecting them and fills the world's
 * list before Choose looks for a row in it.
 */
#include "ui/editing/destination_dialog.h"

#include "core/editing/area_info.h"
#include "core/links/exit_names.h"
#include "core/links/image_links.h"
#include "ui/common/dialog_buttons.h"
#include "view/editor/area_thumbnails.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace reshaper {

namespace {

/** The pages are shown at half their size: a cell is 8 pixels. */
constexpr int kPickerCell = 8;
// A page is 16 columns by 15 rows, so in the picker it takes 128 by 120 pixels, the same size as a
// thumbnail.
constexpr int kPageColumns = 16;
constexpr int kPageRows = 15;
/** The areas' first screens in the list: a quarter of their size. */
const QSize kThumbnailSize(128, 120);
// The dashed page borders are white at alpha 120, so the picture still shows through them.
const QColor kPageLine(255, 255, 255, 120);
// The choice frame is drawn green over a black shade, so it shows against any picture.
const QColor kChoiceLine(80, 255, 120);
const QColor kShade(0, 0, 0);

}  // namespace

ArrivalPicker::ArrivalPicker(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ArrivalPicker"));
    setCursor(Qt::CrossCursor);
}

void ArrivalPicker::SetPicture(const QImage &picture, bool vertical, int pages)
{
    // Halving a picture of 16 pixels per cell gives 8 pixels per cell, which matches kPickerCell.
    // A null picture stays null, and paintEvent then draws only black.
    m_picture = picture.isNull() ? QImage() : picture.scaled(picture.size() / 2);
    m_vertical = vertical;
    // At least one page, so the widget's size and CellAt's m_pages - 1 never fall below one page.
    m_pages = std::max(1, pages);
    // A new picture drops the old mark.
    m_choice.reset();
    // For example, 3 horizontal pages give 48 by 15 cells, which is 384 by 120 pixels.
    const QSize cells = vertical ? QSize(kPageColumns, kPageRows * m_pages)
                                 : QSize(kPageColumns * m_pages, kPageRows);
    setFixedSize(cells * kPickerCell);
    update();
}

void ArrivalPicker::SetChoice(std::optional<std::pair<int, int>> pageAndColumn)
{
    m_choice = pageAndColumn;
    update();
}

std::optional<std::pair<int, int>> ArrivalPicker::CellAt(QPoint position) const
{
    // Points outside the widget give nullopt.
    if (position.x() < 0 || position.y() < 0 || position.x() >= width() || position.y() >= height())
        return std::nullopt;
    const int column = position.x() / kPickerCell;
    const int row = position.y() / kPickerCell;
    // Vertical pages are stacked, so the row gives the page: row 31 is page 2. Horizontal pages
    // sit side by side: column 37 is page 2, column 5. The page is clamped to the last one.
    if (m_vertical)
        return std::pair(std::min(row / kPageRows, m_pages - 1), column);
    return std::pair(std::min(column / kPageColumns, m_pages - 1), column % kPageColumns);
}

void ArrivalPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_picture.isNull())
        painter.drawImage(0, 0, m_picture);
    painter.setPen(QPen(kPageLine, 1, Qt::DashLine));
    // Lines go between pages only, starting at page 1, so no line is drawn on the outer edge.
    for (int page = 1; page < m_pages; ++page) {
        if (m_vertical)
            painter.drawLine(0, page * kPageRows * kPickerCell, width(),
                             page * kPageRows * kPickerCell);
        else
            painter.drawLine(page * kPageColumns * kPickerCell, 0,
                             page * kPageColumns * kPickerCell, height());
    }
    if (!m_choice)
        return;
    // The chosen column of the chosen page, from top to bottom.
    const auto [page, column] = *m_choice;
    // The band always covers the full height of one page. Horizontally, its x is (page * 16 +
    // column) * 8: page 1, column 3 gives 152.
    const QRect band = m_vertical ? QRect(column * kPickerCell, page * kPageRows * kPickerCell,
                                          kPickerCell, kPageRows * kPickerCell)
                                  : QRect((page * kPageColumns + column) * kPickerCell, 0,
                                          kPickerCell, kPageRows * kPickerCell);
    // The same rectangle is drawn twice: first as a 3-pixel black shade, then as a 1-pixel green
    // line on top.
    painter.setPen(QPen(kShade, 3));
    painter.drawRect(band.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(kChoiceLine, 1));
    painter.drawRect(band.adjusted(1, 1, -1, -1));
}

void ArrivalPicker::mousePressEvent(QMouseEvent *event)
{
    // Only left clicks pick.
    if (event->button() != Qt::LeftButton)
        return;
    // position() is a floating-point point, rounded here to whole pixels.
    if (const auto cell = CellAt(event->position().toPoint())) {
        // The mark is set before the signal, so the frame is already in place when listeners run.
        SetChoice(cell);
        Q_EMIT Picked(cell->first, cell->second);
    }
}

DestinationDialog::DestinationDialog(const WorldStartTable &starts, const ImageLinks &links,
                                     AreaThumbnails &pictures, std::optional<Destination> current,
                                     int exitColumn, QWidget *parent)
    : QDialog(parent),
      m_starts(starts),
      m_links(links),
      m_pictures(pictures),
      m_exitColumn(exitColumn)
{
    CreateWidgets();
    ConnectWidgets();
    // A world of 0 means the area lies in no known world. Combo index world - 1 is clamped, so it
    // falls back to the first world.
    const int world = current ? WorldHoldingArea(m_starts, current->Area) : 0;
    {
        // The blocker stops ShowWorld from running on the index change. It is called next in any
        // case, because setting the index that is already current would emit nothing.
        const QSignalBlocker quiet(m_worlds);
        m_worlds->setCurrentIndex(std::max(0, world - 1));
    }
    ShowWorld(m_worlds->currentIndex());
    // A column of -1 keeps the current page but marks no frame, since the column where the exit
    // arrives is not known.
    if (current && world > 0)
        Choose(current->Area, current->Page, -1);
    // Run in every case, so the text and the OK button match the starting state even without a
    // current destination.
    ShowChoice();
}

void DestinationDialog::CreateWidgets()
{
    setWindowTitle(tr("Destination"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("Choose the area, then click the page and the column where the player arrives:"), this));
    auto *row = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    m_worlds = new QComboBox(this);
    // Row i of the combo box is world i + 1.
    m_worlds->addItems(WorldRows());
    m_areas = new QListWidget(this);
    m_areas->setObjectName(QStringLiteral("DestinationAreas"));
    m_areas->setIconSize(kThumbnailSize);
    m_areas->setMinimumWidth(kThumbnailSize.width() + 200);
    left->addWidget(m_worlds);
    left->addWidget(m_areas, 1);
    row->addLayout(left);
    m_picker = new ArrivalPicker(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_picker);
    // Room for three pages side by side, plus 24 pixels for the frame and scroll bars.
    m_scroll->setMinimumSize(kPageColumns * kPickerCell * 3 + 24, kPageRows * kPickerCell + 24);
    row->addWidget(m_scroll, 1);
    layout->addLayout(row, 1);
    m_choiceText = new QLabel(this);
    m_choiceText->setObjectName(QStringLiteral("DestinationChoice"));
    m_choiceText->setWordWrap(true);
    layout->addWidget(m_choiceText);
    const DialogButtons buttons = MakeOkCancelButtons(this);
    m_ok = buttons.Ok;
    m_cancel = buttons.Cancel;
    layout->addLayout(buttons.Row);
    resize(900, 560);
}

void DestinationDialog::ConnectWidgets()
{
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_worlds, &QComboBox::currentIndexChanged, this, &DestinationDialog::ShowWorld);
    // A row of -1 means no current item and is ignored. The area number comes from the item's
    // UserRole, set in ShowWorld.
    connect(m_areas, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        ShowArea(m_areas->item(row)->data(Qt::UserRole).toInt());
    });
    // A click sets the page and column inside the area already shown.
    connect(m_picker, &ArrivalPicker::Picked, this, [this](int page, int column) {
        m_page = page;
        m_column = column;
        ShowChoice();
    });
}

void DestinationDialog::ShowWorld(int index)
{
    // Signals are blocked so that clearing and refilling the list do not pick an area. m_area
    // keeps the area chosen before.
    const QSignalBlocker quiet(m_areas);
    m_areas->clear();
    // Combo index 0 is world 1.
    const AreaRange range = AreasOfWorld(m_starts, index + 1);
    const QStringList rows = AreaRows(range);
    for (int a = range.First; a < range.End; ++a) {
        // value() gives an empty text if AreaRows returns fewer rows than the range holds.
        QString text = rows.value(a - range.First);
        // Reached is indexed by area number.
        if (!m_links.Reached[std::size_t(a)])
            text += QLatin1Char('\n') + tr("unused, free to reuse");
        auto *item = new QListWidgetItem(
            QIcon(QPixmap::fromImage(m_pictures.FirstScreen(a, kThumbnailSize))), text, m_areas);
        item->setData(Qt::UserRole, a);
    }
}

void DestinationDialog::ShowArea(int area)
{
    // Choosing the same area again keeps its clicked page and column.
    if (area == m_area)
        return;
    m_area = area;
    // A new area clears page and column, so OK stays off until a new click.
    m_page = -1;
    m_column = -1;
    const QImage whole = m_pictures.Whole(area);
    m_picker->SetPicture(whole, m_pictures.IsVertical(area), m_pictures.Pages(area));
    ShowChoice();
}

void DestinationDialog::Choose(int area, int page, int column)
{
    // An area outside every world is ignored.
    const int world = WorldHoldingArea(m_starts, area);
    if (world <= 0)
        return;
    // Signals are not blocked here, so changing the index refills the list through ShowWorld.
    // Selecting the row then calls ShowArea, and the explicit ShowArea below returns early for the
    // same area.
    if (m_worlds->currentIndex() != world - 1)
        m_worlds->setCurrentIndex(world - 1);
    for (int row = 0; row < m_areas->count(); ++row)
        if (m_areas->item(row)->data(Qt::UserRole).toInt() == area)
            m_areas->setCurrentRow(row);
    ShowArea(area);
    // Page and column are set after ShowArea, which would otherwise reset them to -1.
    m_page = page;
    m_column = column;
    // A negative column marks no frame, even though the page stays chosen.
    m_picker->SetChoice(column >= 0 ? std::optional(std::pair(page, column)) : std::nullopt);
    ShowChoice();
}

std::optional<Destination> DestinationDialog::Chosen() const
{
    // An area without a page is not yet a destination.
    if (m_area < 0 || m_page < 0)
        return std::nullopt;
    return Destination{m_area, m_page};
}

void DestinationDialog::ShowChoice()
{
    const std::optional<Destination> chosen = Chosen();
    m_ok->setEnabled(chosen.has_value());
    if (!chosen) {
        m_choiceText->setText(m_area < 0 ? tr("No area chosen.")
                                         : tr("Click the page where the player arrives."));
        return;
    }
    QString text = DestinationLabel(m_starts, chosen->Area, chosen->Page);
    // The partner door mirrors the exit's column: an exit in column 3 gives column 12.
    const int partner = 15 - m_exitColumn;
    if (m_column >= 0)
        text += tr(", column %1").arg(m_column);
    text += QLatin1String(". ");
    // A page past the area's end is only warned about; it can still be chosen.
    if (chosen->Page >= m_pictures.Pages(chosen->Area))
        text += tr("The page lies beyond the area's last page. ");
    if (!m_links.Reached[std::size_t(chosen->Area)])
        text += tr("Nothing leads into this area yet: it is free to reuse. ");
    text +=
        tr("A door arrives in column %1 of the page: the partner door belongs there.").arg(partner);
    m_choiceText->setText(text);
}

}  // namespace reshaper
