#pragma once

#include <QLabel>
#include <QPoint>

#include <optional>

namespace reshaper {

struct EditorState;
struct NameTables;
struct PropertyTables;

/**
 * The text about area cell \a cell: its page, column and row, what lies there (the enemy over
 * the object, as a click picks), and the area's free level and enemy bytes. Without a cell only
 * the free bytes.
 */
QString CellStatusText(const EditorState &state, const PropertyTables &tables,
                       const NameTables &names, std::optional<QPoint> cell);

/** The status bar's permanent note of the cell under the pointer. */
class CellStatus : public QLabel {
    Q_OBJECT
public:
    explicit CellStatus(QWidget *parent = nullptr);
    void Show(const EditorState &state, const PropertyTables &tables, const NameTables &names,
              std::optional<QPoint> cell);
};

}  // namespace reshaper
