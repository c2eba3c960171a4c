/*
 * Shows the 32 header bits as coloured cells grouped under their fields' captions, with the named
 * fields' wording beside them and all the bits as text below. HeaderCell only reports mouse press,
 * release and click. The panel tints a pressed cell and repaints every cell from its stored bits
 * on release. It forwards a completed click as CellClicked without changing any bit itself. The
 * window is expected to answer by calling Show with the new header, which redraws only when the
 * bits differ from those already shown.
 */
#include "ui/editing/header_bit_panel.h"

#include "core/editing/header_edit.h"
#include "core/editing/status_text.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace reshaper {

namespace {

/** The value beside a field as the window words it ("palette 3", "4 pages"), else the core's. */
QString ValueText(const HeaderBitArray &bits, int firstBit)
{
    // Named fields get the window's own wording, and any other first bit falls back to the core's
    // text. The length field stores pages less one: a stored 3 reads "4 pages" and a stored 0
    // reads "1 page".
    switch (firstBit) {
    case HeaderFields::Scrolling.FirstBit:
        return HeaderField(bits, HeaderFields::Scrolling) ? HeaderBitPanel::tr("horizontal")
                                                          : HeaderBitPanel::tr("vertical");
    case HeaderFields::LevelColours.FirstBit:
        return HeaderBitPanel::tr("palette %1").arg(HeaderField(bits, HeaderFields::LevelColours));
    case HeaderFields::EnemyColours.FirstBit:
        return HeaderBitPanel::tr("palette %1").arg(HeaderField(bits, HeaderFields::EnemyColours));
    case HeaderFields::LevelLength.FirstBit: {
        const int pages = HeaderField(bits, HeaderFields::LevelLength) + 1;
        return pages > 1 ? HeaderBitPanel::tr("%1 pages").arg(pages)
                         : HeaderBitPanel::tr("%1 page").arg(pages);
    }
    default: return HeaderFieldValueText(bits, firstBit);
    }
}

}  // namespace

HeaderCell::HeaderCell(int bit, QWidget *parent) : QWidget(parent), m_bit(bit)
{
    // The cell is pinned to its 14 by 14 size hint, so no layout stretches it.
    setFixedSize(sizeHint());
    setObjectName(QStringLiteral("HeaderCell%1").arg(bit));
    setToolTip(HeaderBitPanel::tr("Bit %1").arg(bit));
}

void HeaderCell::SetColour(std::uint32_t argb)
{
    // Skipping an unchanged colour lets PaintCells run over all 32 cells while only the cells
    // whose colour moved are repainted.
    if (argb == m_colour)
        return;
    m_colour = argb;
    update();
}

void HeaderCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(m_colour));
    painter.setPen(QColor(64, 32, 0));
    // Shrinking the rectangle by one pixel keeps the right and bottom edges of the outline inside
    // the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void HeaderCell::mousePressEvent(QMouseEvent *)
{
    Q_EMIT Pressed(m_bit);
}

void HeaderCell::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the cell that took the press even after the pointer has left it, so
    // Released always follows Pressed. Clicked goes out only when the release lands back inside
    // this cell.
    Q_EMIT Released(m_bit);
    if (rect().contains(event->position().toPoint()))
        Q_EMIT Clicked(m_bit);
}

HeaderBitPanel::HeaderBitPanel(QWidget *parent) : QGroupBox(tr("Header"), parent)
{
    CreateWidgets();
    ConnectWidgets();
    // Show needs the widgets built first. m_shown is still false here, so this first call paints
    // the cells even though m_bits holds its initial value.
    Show(m_bits);
}

void HeaderBitPanel::CreateWidgets()
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    int row = 0;
    for (const HeaderFieldRow &field : kHeaderFieldRows) {
        auto *cells = new QHBoxLayout;
        cells->setSpacing(2);
        // Each field's bits get cells in order. PaintCells and ConnectWidgets use all 32 entries
        // of m_cells, so the field rows together must give every bit from 0 to 31 a cell.
        for (int bit = field.FirstBit; bit < field.FirstBit + field.BitCount; ++bit) {
            m_cells[std::size_t(bit)] = new HeaderCell(bit, this);
            cells->addWidget(m_cells[std::size_t(bit)]);
        }
        cells->addStretch(1);
        auto *caption = new QLabel(tr(field.Caption), this);
        // The grid columns are: 0 for captions set left of the cells, 1 for the cells, 2 for
        // captions on the right, 3 for the value label, and 4 for the spare width.
        if (field.CaptionLeft) {
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(caption, row, 0);
        } else {
            grid->addWidget(caption, row, 2);
        }
        grid->addLayout(cells, row, 1);
        // The named fields show their value too: nobody reads "0 1 0 1" as palette 5.
        if (!HeaderFieldValueText(m_bits, field.FirstBit).isEmpty()) {
            auto *value = new QLabel(this);
            value->setObjectName(QStringLiteral("HeaderValue%1").arg(field.FirstBit));
            value->setStyleSheet(QStringLiteral("color: rgb(128,64,0);"));
            grid->addWidget(value, row, 3);
            m_values.push_back({field.FirstBit, value});
        }
        ++row;
    }
    grid->setColumnStretch(4, 1);  // captions and values stay beside their cells
    m_bitText = new QLabel(this);
    m_bitText->setObjectName(QStringLiteral("HeaderBitText"));
    m_bitText->setTextFormat(Qt::PlainText);
    m_bitText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_bitText);
    layout->addStretch(1);
}

void HeaderBitPanel::ConnectWidgets()
{
    for (HeaderCell *cell : m_cells) {
        connect(cell, &HeaderCell::Pressed, this,
                [cell] { cell->SetColour(PanelColours::PressedCell); });
        // Repainting from m_bits on release undoes the pressed tint. A click leaves m_bits alone
        // and only goes out as CellClicked.
        connect(cell, &HeaderCell::Released, this, &HeaderBitPanel::PaintCells);
        connect(cell, &HeaderCell::Clicked, this, &HeaderBitPanel::CellClicked);
    }
}

void HeaderBitPanel::PaintCells()
{
    for (int bit = 0; bit < 32; ++bit)
        m_cells[std::size_t(bit)]->SetColour(HeaderCellColour(m_bits, bit));
}

void HeaderBitPanel::Show(const HeaderBitArray &bits)
{
    if (m_shown && bits == m_bits)
        return;  // most refreshes (a drag, a hover) leave the header as it is
    m_shown = true;
    m_bits = bits;
    PaintCells();
    m_bitText->setText(HeaderBitText(bits));
    // Only the value labels made in CreateWidgets are updated, with wording from ValueText.
    for (const auto &[firstBit, label] : m_values)
        label->setText(ValueText(bits, firstBit));
}

QString HeaderBitPanel::FieldValue(int firstBit) const
{
    // Searches the few value labels in turn; a first bit with no label gives an empty string.
    for (const auto &[bit, label] : m_values)
        if (bit == firstBit)
            return label->text();
    return {};
}

QString HeaderBitPanel::BitText() const
{
    return m_bitText->text();
}

}  // namespace reshaper
