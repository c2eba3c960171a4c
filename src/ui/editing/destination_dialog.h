#pragma once

#include "core/links/destination_edit.h"
#include "core/rom/rom_tables.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace reshaper {

class AreaThumbnails;
struct ImageLinks;

/**
 * The chosen area's whole picture, halved: a click picks the page and the column where the
 * player arrives, which a frame then marks.
 */
class ArrivalPicker : public QWidget {
    Q_OBJECT
public:
    explicit ArrivalPicker(QWidget *parent = nullptr);
    /** Shows \a picture (16 pixels a cell) of an area of \a pages pages. */
    void SetPicture(const QImage &picture, bool vertical, int pages);
    /** Marks (page, column); none for nullopt. */
    void SetChoice(std::optional<std::pair<int, int>> pageAndColumn);
    /** The page and column under \a position (the widget's pixels), inside the area. */
    std::optional<std::pair<int, int>> CellAt(QPoint position) const;

Q_SIGNALS:
    void Picked(int page, int column);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    bool m_vertical = false;
    int m_pages = 1;
    std::optional<std::pair<int, int>> m_choice;
};

/**
 * "Destination...": the areas of a world with their first screens; the chosen area's pages,
 * where a click picks the arrival page and column. OK is enabled once an area and a page are
 * chosen. Unused areas say that they are free to reuse.
 */
class DestinationDialog : public QDialog {
    Q_OBJECT
public:
    /**
     * \a current: where the exit leads now (nullopt when nowhere known); \a exitColumn: the exit's
     * column, whose mirror the partner door takes.
     */
    DestinationDialog(const WorldStartTable &starts, const ImageLinks &links,
                      AreaThumbnails &pictures, std::optional<Destination> current, int exitColumn,
                      QWidget *parent = nullptr);

    /** The chosen area and page; nullopt until both are chosen. */
    std::optional<Destination> Chosen() const;
    /** The column clicked on the chosen page (-1 when the page came from elsewhere). */
    int ChosenColumn() const { return m_column; }

    /** Chooses \a area (its world is shown) and the page and column, as clicks would. */
    void Choose(int area, int page, int column);

    QComboBox *WorldBox() const { return m_worlds; }
    QListWidget *AreaList() const { return m_areas; }
    ArrivalPicker *Picker() const { return m_picker; }
    QLabel *ChoiceText() const { return m_choiceText; }
    QPushButton *OkButton() const { return m_ok; }
    QPushButton *CancelButton() const { return m_cancel; }

private:
    void CreateWidgets();
    void ConnectWidgets();
    void ShowWorld(int world);
    void ShowArea(int area);
    void ShowChoice();

    WorldStartTable m_starts;
    const ImageLinks &m_links;
    AreaThumbnails &m_pictures;
    int m_exitColumn = 0;
    int m_area = -1;
    int m_page = -1;
    int m_column = -1;
    QComboBox *m_worlds = nullptr;
    QListWidget *m_areas = nullptr;
    QScrollArea *m_scroll = nullptr;
    ArrivalPicker *m_picker = nullptr;
    QLabel *m_choiceText = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

}  // namespace reshaper
