#pragma once

#include "ui/editing/add_objects_dialog.h"

#include <QDialog>
#include <QPoint>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace reshaper {

/**
 * "Add enemy": adds enemies one after another while it stays open, each of the type typed in
 * hexadecimal (its name and picture shown as it is typed) at the cell in X and Y (the view's top
 * left when it opens). "Add enemy " hands the type and cell to the window, which adds the enemy
 * (or tells why not) and rewrites the free-byte count; "Done", Escape and the close box close it.
 */
class AddEnemyDialog : public QDialog {
    Q_OBJECT
public:
    using AddFunction = std::function<void(int type, QPoint cell)>;

    /** Opens with \a freeEnemyBytes shown, X and Y at \a cell, type 01. */
    AddEnemyDialog(int freeEnemyBytes, QPoint cell, AddFunction add, QWidget *parent = nullptr);

    void SetFreeEnemyBytes(int bytes);
    void SetDescribeFunction(DescribeFunction describe);
    /** The type typed, when it is a type code. */
    std::optional<int> Type() const;
    /** The cell in the X and Y boxes. */
    QPoint Cell() const;

    QLabel *FreeBytesLabel() const { return m_freeBytes; }
    QLineEdit *TypeBox() const { return m_type; }
    QLabel *TypeName() const { return m_typeName; }
    QLabel *TypePicture() const { return m_typePicture; }
    QLineEdit *XBox() const { return m_x; }
    QLineEdit *YBox() const { return m_y; }
    QPushButton *AddButton() const { return m_add; }
    QPushButton *DoneButton() const { return m_done; }

private:
    void CreateWidgets(int freeEnemyBytes, QPoint cell);
    void ConnectWidgets();
    void ShowChosenType();

    AddFunction m_addFunction;
    DescribeFunction m_describe;
    QLabel *m_freeBytes = nullptr;
    QLineEdit *m_type = nullptr;
    QLabel *m_typeName = nullptr;
    QLabel *m_typePicture = nullptr;
    QLineEdit *m_x = nullptr;
    QLineEdit *m_y = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_done = nullptr;
};

}  // namespace reshaper
