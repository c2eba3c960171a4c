#pragma once

#include "core/area/header_fields.h"

#include <QGroupBox>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class QLabel;

namespace reshaper {

/** One header-bit cell: a coloured square that reports press, release and click. */
class HeaderCell : public QWidget {
    Q_OBJECT
public:
    HeaderCell(int bit, QWidget *parent = nullptr);
    int Bit() const { return m_bit; }
    void SetColour(std::uint32_t argb);
    std::uint32_t Colour() const { return m_colour; }
    QSize sizeHint() const override { return {14, 14}; }

Q_SIGNALS:
    void Pressed(int bit);
    void Released(int bit);
    /** Press and release on this same cell. */
    void Clicked(int bit);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_bit;
    std::uint32_t m_colour = 0;
};

/** The frame "Header": the 32 header bits as cells under their fields' captions, and as text. */
class HeaderBitPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit HeaderBitPanel(QWidget *parent = nullptr);
    /** Shows \a bits (`RefreshHeaderBitPanel` of the window). */
    void Show(const HeaderBitArray &bits);
    HeaderCell *Cell(int bit) const { return m_cells[std::size_t(bit)]; }
    QString BitText() const;
    /** The value shown beside the field whose cells start at \a firstBit ("3 pages"). */
    QString FieldValue(int firstBit) const;

Q_SIGNALS:
    /** A completed click on the cell of bit \a bit. */
    void CellClicked(int bit);

private:
    void CreateWidgets();
    void ConnectWidgets();
    void PaintCells();

    HeaderBitArray m_bits{};
    bool m_shown = false;
    std::array<HeaderCell *, 32> m_cells{};
    QLabel *m_bitText = nullptr;
    /** The value labels of the named fields, by first bit. */
    std::vector<std::pair<int, QLabel *>> m_values;
};

}  // namespace reshaper
