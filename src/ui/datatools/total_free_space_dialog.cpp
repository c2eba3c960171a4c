/*
 * Builds the "Total free space" dialog from a free-space count and the region's cells: a bar and a
 * result line drawn from the count, a RegionMapWidget drawn from the cells, a hover line, a colour
 * legend and an OK button. The cells are kept in m_cells because ShowOffset reads them again each
 * time the map reports a hovered offset. The constructor creates the widgets before connecting
 * them, since the connections need m_ok and m_map to exist.
 */
#include "ui/datatools/total_free_space_dialog.h"

#include "ui/datatools/region_map_widget.h"
#include "view/datatools/region_map.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace reshaper {

namespace {

QString HoverHint()
{
    return TotalFreeSpaceDialog::tr("Point at the map to see what lies there.");
}

QLabel *Swatch(const QColor &colour, QWidget *parent)
{
    QPixmap pixmap(10, 10);
    pixmap.fill(colour);
    auto *label = new QLabel(parent);
    label->setPixmap(pixmap);
    return label;
}

}  // namespace

TotalFreeSpaceDialog::TotalFreeSpaceDialog(const FreeSpaceCount &count, RegionCells cells,
                                           QWidget *parent)
    : QDialog(parent), m_cells(std::move(cells))
{
    CreateWidgets(count);
    ConnectWidgets();
}

void TotalFreeSpaceDialog::CreateWidgets(const FreeSpaceCount &count)
{
    setWindowTitle(tr("Total free space"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Unused space for level and enemy data :"), this));
    m_bar = new QLabel(this);
    m_bar->setPixmap(QPixmap::fromImage(DrawFreeSpaceBar(count)));
    m_bar->setFixedSize(kFreeBarWidth, kFreeBarHeight);
    layout->addWidget(m_bar);
    m_result = new QLabel(FreeSpaceResultLine(count), this);
    m_result->setStyleSheet(QStringLiteral("color: rgb(192,0,0);"));
    layout->addWidget(m_result);

    layout->addSpacing(8);
    // The first arg call fills %1 and %2 with the region's start and end in upper-case
    // hexadecimal; the second fills %3 with the row width in decimal.
    layout->addWidget(new QLabel(tr("Map of the data region (%1 to %2, %3 bytes a row) :")
                                     .arg(QString::number(kDataRegionStart, 16).toUpper(),
                                          QString::number(kDataRegionEnd, 16).toUpper())
                                     .arg(kRegionMapColumns),
                                 this));
    m_map = new RegionMapWidget(DrawRegionMap(m_cells), this);
    layout->addWidget(m_map);
    m_hover = new QLabel(HoverHint(), this);
    m_hover->setObjectName(QStringLiteral("HoverLine"));
    m_hover->setWordWrap(true);
    // Room for two lines is kept so a wrapped description fits, and the width is pinned to the
    // map's so long text wraps instead of widening the dialog.
    m_hover->setMinimumHeight(2 * m_hover->fontMetrics().height());
    m_hover->setFixedWidth(m_map->width());
    layout->addWidget(m_hover);

    // The legend: every kind of cell, then the current area.
    auto *legend = new QGridLayout;
    // The legend holds three entries a row, each a swatch in grid column 2*column and its name in
    // 2*column+1; the fourth entry lands in row 1, grid columns 0 and 1.
    int column = 0;
    int row = 0;
    const auto addEntry = [&](const QColor &colour, const QString &name) {
        legend->addWidget(Swatch(colour, this), row, 2 * column);
        legend->addWidget(new QLabel(name, this), row, 2 * column + 1);
        if (++column == 3) {
            column = 0;
            ++row;
        }
    };
    for (RegionCell cell : kRegionCellsInLegendOrder)
        addEntry(RegionCellColour(cell),
                 QCoreApplication::translate("RegionCell", RegionCellName(cell).toUtf8()));
    // The current area's colour comes last, after every cell kind.
    addEntry(CurrentAreaColour(), tr("This area's data"));
    layout->addLayout(legend);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setDefault(true);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    // The dialog keeps its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TotalFreeSpaceDialog::ConnectWidgets()
{
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_map, &RegionMapWidget::Hovered, this, &TotalFreeSpaceDialog::ShowOffset);
}

void TotalFreeSpaceDialog::ShowOffset(qint64 offset)
{
    // A negative offset, as sent when the mouse leaves the map, brings back the hint.
    m_hover->setText(offset < 0 ? HoverHint() : DescribeRegionOffset(m_cells, offset));
}

}  // namespace reshaper
