#pragma once

#include "core/editing/header_edit.h"
#include "view/editor/editor_state.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace reshaper {

class HeaderCell;

/** A grid of filled 16 x 16 squares: a colour set's preview. */
class ColourSquares : public QWidget {
    Q_OBJECT
public:
    ColourSquares(int rows, int columns, QWidget *parent = nullptr);
    void SetColours(std::vector<std::uint32_t> colours);
    const std::vector<std::uint32_t> &Colours() const { return m_colours; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_rows;
    int m_columns;
    std::vector<std::uint32_t> m_colours;
};

/**
 * "Edit header": the area's header field by field. Works on its own copy; the area changes only
 * when the window applies Header() after OK. Cancel, Escape and the close box change nothing.
 */
class HeaderDialog : public QDialog {
    Q_OBJECT
public:
    HeaderDialog(const EditorState &state, QWidget *parent = nullptr);

    /** What the dialog holds now. */
    HeaderDialogValues Values() const;
    /** The header OK writes. */
    HeaderBitArray Header() const { return HeaderFromDialog(Values()); }

    QListWidget *ScrollingList() const { return m_scrolling; }
    QListWidget *LevelColourList() const { return m_levelColours; }
    QListWidget *EnemyColourList() const { return m_enemyColours; }
    QListWidget *MusicList() const { return m_music; }
    QScrollBar *LevelLengthBar() const { return m_length; }
    QLabel *PageCountLabel() const { return m_pageCount; }
    ColourSquares *LevelPreview() const { return m_levelPreview; }
    ColourSquares *EnemyPreview() const { return m_enemyPreview; }
    /** The cell of bit \a bit, or nullptr for a bit edited by a list or the scroll bar. */
    HeaderCell *Cell(int bit) const { return m_cells[std::size_t(bit)]; }
    QPushButton *OkButton() const { return m_ok; }
    QPushButton *CancelButton() const { return m_cancel; }

private:
    void CreateWidgets();
    void ConnectWidgets();
    void Fill();
    void PaintCells();
    void ShowPreviews();

    const EditorState &m_state;
    HeaderBitArray m_bits{};
    QListWidget *m_scrolling = nullptr;
    QListWidget *m_levelColours = nullptr;
    QListWidget *m_enemyColours = nullptr;
    QListWidget *m_music = nullptr;
    QScrollBar *m_length = nullptr;
    QLabel *m_pageCount = nullptr;
    ColourSquares *m_levelPreview = nullptr;
    ColourSquares *m_enemyPreview = nullptr;
    std::array<HeaderCell *, 32> m_cells{};
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

}  // namespace reshaper
