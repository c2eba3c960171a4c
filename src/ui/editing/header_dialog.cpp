/*
 * Builds the modal "Edit header" dialog. It holds lists for scrolling, level colours, enemy
 * colours and music, a scroll bar for the level length, and previews of the chosen palettes.
 * Clickable cells under "Other" cover the bits of kHeaderCellGroups. Fill reads the document's
 * header once through HeaderDialogValuesOf; after that the dialog works on its own copy, and
 * clicking a cell flips that copy's bit. Nothing is written back here: the caller reads Values().
 * ColourSquares is the preview widget, a grid of 16-pixel squares.
 */
#include "ui/editing/header_dialog.h"

#include "core/editing/status_text.h"
#include "ui/common/dialog_buttons.h"
#include "ui/editing/header_bit_panel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace reshaper {

namespace {

// Side of one preview square in pixels, so a 4 by 4 preview measures 64 by 64.
constexpr int kSquare = 16;
// A click in the scroll bar's trough moves the length value by 4.
constexpr int kLevelLengthPageStep = 4;

/** A list showing all its \a rows at once. */
QListWidget *List(const QStringList &rows, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->addItems(rows);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is one row's height times the row count plus the frame on both sides, so every
    // row shows without scrolling: 8 rows of 18 pixels with a 1-pixel frame give 146. The width
    // adds 16 spare pixels to the widest item and the frame.
    list->setFixedHeight(list->sizeHintForRow(0) * int(rows.size()) + 2 * list->frameWidth());
    list->setFixedWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 16);
    return list;
}

QFrame *Separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

/** A caption above a list, with the list's preview (if any) beside the list. */
QVBoxLayout *Captioned(const QString &caption, QWidget *widget, QWidget *parent,
                       QWidget *preview = nullptr)
{
    auto *box = new QVBoxLayout;
    box->addWidget(new QLabel(caption, parent));
    auto *row = new QHBoxLayout;
    row->addWidget(widget, 0, Qt::AlignTop);
    if (preview)
        row->addWidget(preview, 0, Qt::AlignTop);
    row->addStretch(1);
    box->addLayout(row);
    box->addStretch(1);
    return box;
}

// Copies a fixed-size palette preview into the vector that ColourSquares takes.
template <std::size_t N>
std::vector<std::uint32_t> AsVector(const std::array<std::uint32_t, N> &colours)
{
    return {colours.begin(), colours.end()};
}

/** "1 page", "16 pages": the length field's value as a count of pages. */
QString PageCountText(int levelLength)
{
    // The field stores pages less one: 0 gives "1 page" and 15 gives "16 pages".
    const int pages = levelLength + 1;
    return pages > 1 ? HeaderDialog::tr("%1 pages").arg(pages)
                     : HeaderDialog::tr("%1 page").arg(pages);
}

}  // namespace

ColourSquares::ColourSquares(int rows, int columns, QWidget *parent)
    : QWidget(parent), m_rows(rows), m_columns(columns)
{
    // The size is fixed at rows times columns squares, so no layout resizes the grid.
    setFixedSize(sizeHint());
}

void ColourSquares::SetColours(std::vector<std::uint32_t> colours)
{
    m_colours = std::move(colours);
    update();
}

QSize ColourSquares::sizeHint() const
{
    return {kSquare * m_columns, kSquare * m_rows};
}

void ColourSquares::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c) {
            // Colours run row by row: in a 3 by 4 grid, the square at row 1, column 2 takes colour
            // 6. Squares past the end of the list are painted black.
            const std::size_t i = std::size_t(r * m_columns + c);
            const QColor colour = i < m_colours.size() ? QColor::fromRgb(m_colours[i]) : Qt::black;
            painter.fillRect(kSquare * c, kSquare * r, kSquare, kSquare, colour);
        }
}

HeaderDialog::HeaderDialog(const EditorState &state, QWidget *parent)
    : QDialog(parent), m_state(state)
{
    // Widgets come first, then signals, then Fill, so every widget Fill sets already exists and is
    // connected.
    CreateWidgets();
    ConnectWidgets();
    Fill();
}

void HeaderDialog::CreateWidgets()
{
    setWindowTitle(tr("Edit header"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_scrolling = List(ScrollingRows(), this);
    m_length = new QScrollBar(Qt::Horizontal, this);
    // Values 0 to 15 are the length field's range, which is 1 to 16 pages.
    m_length->setRange(0, 15);
    m_length->setPageStep(kLevelLengthPageStep);
    m_length->setMinimumWidth(160);
    // The label starts with the widest text, "16 pages", and keeps that width as its minimum.
    // Shorter counts then leave the layout in place as the scroll bar moves.
    m_pageCount = new QLabel(PageCountText(15), this);
    m_pageCount->setMinimumWidth(m_pageCount->sizeHint().width());
    auto *length = new QHBoxLayout;
    length->addWidget(m_length);
    length->addWidget(m_pageCount);
    auto *lengthBox = new QVBoxLayout;
    lengthBox->addWidget(new QLabel(tr("Level length :"), this));
    lengthBox->addLayout(length);
    lengthBox->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addLayout(Captioned(tr("Scrolling :"), m_scrolling, this));
    top->addStretch(1);
    top->addLayout(lengthBox);
    layout->addLayout(top);

    // There are eight level palettes and four enemy palettes; their previews hold 16 and 12
    // colours.
    m_levelColours = List(PaletteRows(8), this);
    m_enemyColours = List(PaletteRows(4), this);
    m_music = List(MusicRows(), this);
    m_levelPreview = new ColourSquares(4, 4, this);
    m_enemyPreview = new ColourSquares(3, 4, this);
    auto *lists = new QHBoxLayout;
    lists->addLayout(Captioned(tr("Level colors :"), m_levelColours, this, m_levelPreview));
    lists->addSpacing(12);
    lists->addLayout(Captioned(tr("Enemy colors :"), m_enemyColours, this, m_enemyPreview));
    lists->addSpacing(12);
    lists->addLayout(Captioned(tr("Music :"), m_music, this));
    layout->addLayout(lists);

    layout->addWidget(Separator(this));
    layout->addWidget(new QLabel(tr("Other :"), this));
    auto *cells = new QGridLayout;
    cells->setVerticalSpacing(3);
    int row = 0;
    for (const HeaderCellGroup &group : kHeaderCellGroups) {
        auto *groupCells = new QHBoxLayout;
        groupCells->setSpacing(2);
        // Only bits named by kHeaderCellGroups get a cell, and the other entries of m_cells stay
        // null. That is why ConnectWidgets and PaintCells skip nulls.
        for (int bit = group.FirstBit; bit < group.FirstBit + group.BitCount; ++bit) {
            m_cells[std::size_t(bit)] = new HeaderCell(bit, this);
            groupCells->addWidget(m_cells[std::size_t(bit)]);
        }
        groupCells->addStretch(1);
        cells->addLayout(groupCells, row, 0);
        cells->addWidget(new QLabel(tr(group.Label), this), row, 1);
        ++row;
    }
    cells->setColumnStretch(1, 1);
    layout->addLayout(cells);
    layout->addWidget(Separator(this));

    const DialogButtons buttons = MakeOkCancelButtons(this);
    m_ok = buttons.Ok;
    m_cancel = buttons.Cancel;
    layout->addLayout(buttons.Row);
}

void HeaderDialog::ConnectWidgets()
{
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);  // Escape too
    connect(m_length, &QScrollBar::valueChanged, this,
            [this](int value) { m_pageCount->setText(PageCountText(value)); });
    connect(m_levelColours, &QListWidget::currentRowChanged, this, &HeaderDialog::ShowPreviews);
    connect(m_enemyColours, &QListWidget::currentRowChanged, this, &HeaderDialog::ShowPreviews);
    for (HeaderCell *cell : m_cells) {
        if (!cell)
            continue;
        connect(cell, &HeaderCell::Pressed, this,
                [cell] { cell->SetColour(PanelColours::PressedCell); });
        connect(cell, &HeaderCell::Released, this, &HeaderDialog::PaintCells);
        // A click flips the dialog's own copy of the bit and repaints; the document is not
        // touched.
        connect(cell, &HeaderCell::Clicked, this, [this](int bit) {
            m_bits[std::size_t(bit)] = m_bits[std::size_t(bit)] ? 0 : 1;
            PaintCells();
        });
    }
}

void HeaderDialog::Fill()
{
    const HeaderDialogValues v = HeaderDialogValuesOf(m_state.Document.HeaderBits);
    m_bits = v.Bits;
    // Setting a row sends currentRowChanged, so ShowPreviews can run while the enemy list has no
    // current row yet.
    m_scrolling->setCurrentRow(v.Scrolling);
    m_levelColours->setCurrentRow(v.LevelColours);
    m_enemyColours->setCurrentRow(v.EnemyColours);
    m_music->setCurrentRow(v.Music);
    m_length->setValue(v.LevelLength);
    // setValue sends valueChanged only when the value differs from the scroll bar's current 0. A
    // length of 0 would therefore leave "16 pages" showing, so the text is set here directly.
    m_pageCount->setText(PageCountText(v.LevelLength));
    PaintCells();
    // Called directly as well, so both previews match the lists even if no row change was
    // signalled.
    ShowPreviews();
}

void HeaderDialog::PaintCells()
{
    for (int bit = 0; bit < 32; ++bit)
        if (m_cells[std::size_t(bit)])
            m_cells[std::size_t(bit)]->SetColour(HeaderCellColour(m_bits, bit));
}

void HeaderDialog::ShowPreviews()
{
    // The previews come from the editor state for the chosen palette row. currentRow is -1 while a
    // list has nothing current, so it is clamped to the first palette.
    m_levelPreview->SetColours(AsVector(
        LevelColourPreview(m_state, m_state.View, std::max(0, m_levelColours->currentRow()))));
    m_enemyPreview->SetColours(AsVector(
        EnemyColourPreview(m_state, m_state.View, std::max(0, m_enemyColours->currentRow()))));
}

HeaderDialogValues HeaderDialog::Values() const
{
    HeaderDialogValues v;
    // The rows and the length are read as they stand now. The bits are the copy the cells have
    // toggled, starting from those Fill took from the document.
    v.Scrolling = m_scrolling->currentRow();
    v.LevelColours = m_levelColours->currentRow();
    v.EnemyColours = m_enemyColours->currentRow();
    v.Music = m_music->currentRow();
    v.LevelLength = m_length->value();
    v.Bits = m_bits;
    return v;
}

}  // namespace reshaper
