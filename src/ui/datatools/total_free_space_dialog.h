#pragma once

#include "core/datatools/free_space.h"
#include "core/datatools/region_cells.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace reshaper {

class RegionMapWidget;

/**
 * "Total free space": the free share of the data region as a number and a bar, and under it a
 * map of the region that names, under the mouse, the offset and the areas whose data lies there.
 */
class TotalFreeSpaceDialog : public QDialog {
    Q_OBJECT
public:
    TotalFreeSpaceDialog(const FreeSpaceCount &count, RegionCells cells, QWidget *parent = nullptr);

    QLabel *Bar() const { return m_bar; }
    QLabel *ResultLine() const { return m_result; }
    RegionMapWidget *Map() const { return m_map; }
    QLabel *HoverLine() const { return m_hover; }
    QPushButton *OkButton() const { return m_ok; }

private:
    void CreateWidgets(const FreeSpaceCount &count);
    void ConnectWidgets();
    void ShowOffset(qint64 offset);

    RegionCells m_cells;
    QLabel *m_bar = nullptr;
    QLabel *m_result = nullptr;
    RegionMapWidget *m_map = nullptr;
    QLabel *m_hover = nullptr;
    QPushButton *m_ok = nullptr;
};

}  // namespace reshaper
