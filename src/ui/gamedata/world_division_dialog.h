#pragma once

#include "core/gamedata/world_division.h"

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace reshaper {

/**
 * "Change number of levels in worlds": a row of 21 squares per world, and the start and end
 * rows, with "<" and ">" buttons that move one bound by one level within the rules.
 */
class WorldDivisionDialog : public QDialog {
    Q_OBJECT
public:
    /**
     * Opens on \a division. A division the buttons could never make (a hand-edited image) is
     * replaced by the nearest valid one, with a note saying what was wrong.
     */
    explicit WorldDivisionDialog(const WorldDivision &division, QWidget *parent = nullptr);

    const WorldDivision &Division() const { return m_division; }
    /** The note shown above the squares; empty for a valid division. */
    QString Note() const;
    /** The button of \a row and side: "<" L(w - 1) and ">" L(w + 6) for world w, and so on. */
    QPushButton *Button(int row, DivisionButton side) const;
    /** The square of level \a level in \a row. */
    QFrame *Square(int row, int level) const;

private:
    void CreateWidgets();
    void ConnectWidgets();
    void RepaintSquares();

    WorldDivision m_division;
    QLabel *m_note = nullptr;
    std::array<std::array<QFrame *, kDivisionLevels>, kDivisionRows> m_squares{};
    std::array<std::array<QPushButton *, 2>, kDivisionRows> m_buttons{};
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

}  // namespace reshaper
