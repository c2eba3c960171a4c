#pragma once

#include "core/editing/add_delete.h"

#include <QDialog>
#include <QImage>
#include <QRect>

#include <array>
#include <functional>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace reshaper {

/** What the Add dialogs show of the type being typed: its name and its picture. */
struct TypeDescription {
    QString Name;
    QImage Picture;
};
/** Describes an object type, a special object's kind or an enemy type. */
using DescribeFunction = std::function<TypeDescription(const PaletteChoice &choice)>;

/**
 * Where a dialog of \a size opens beside \a view (global rectangles): to its right, else to its
 * left, else at the screen's edge on the side with more room; within \a screen vertically.
 */
QPoint PlaceBeside(const QRect &view, const QSize &size, const QRect &screen);
/** Moves \a dialog beside the level view of \a window (its child "lvl"), not over it. */
void MoveBesideView(QWidget &dialog, const QWidget *window);

/**
 * Shows \a description in \a name and \a picture, or, when \a valid is false, says that the
 * typed text is no type code.
 */
void ShowTypeDescription(QLabel *name, QLabel *picture, const TypeDescription &description,
                         bool valid);

/**
 * "Add objects": adds objects one after another while it stays open. "Add object " hands the
 * request to the window, which adds it (or tells why not) and rewrites the free-byte count;
 * "Done", Escape and the close box close it. The type is typed in hexadecimal ("1A", "0x1A" or
 * "1Ah"), its name and picture shown as it is typed; "Add object " waits for a valid type.
 */
class AddObjectsDialog : public QDialog {
    Q_OBJECT
public:
    using AddFunction = std::function<void(const AddRequest &)>;

    /** Opens with \a freeLevelBytes shown, X and Y at the view's position, Z and type 0. */
    AddObjectsDialog(int freeLevelBytes, int x, int y, AddFunction add, QWidget *parent = nullptr);

    /** Rewrites the free-byte count. */
    void SetFreeLevelBytes(int bytes);
    /** Gives the names and pictures the dialog shows of the chosen type. */
    void SetDescribeFunction(DescribeFunction describe);
    /** What the boxes and the chosen category ask for as they stand. */
    AddRequest Request() const;

    QLabel *FreeBytesLabel() const { return m_freeBytes; }
    /** The option of \a category (kNormalObjectCategory, or a special kind 0..6). */
    QRadioButton *CategoryOption(int category) const;
    QLineEdit *TypeBox() const { return m_type; }
    /** The chosen type's name (or why the typed text is no type) and its picture. */
    QLabel *TypeName() const { return m_typeName; }
    QLabel *TypePicture() const { return m_typePicture; }
    QLineEdit *XBox() const { return m_x; }
    QLineEdit *YBox() const { return m_y; }
    QLineEdit *ZBox() const { return m_z; }
    QPushButton *AddButton() const { return m_add; }
    QPushButton *DoneButton() const { return m_done; }

private:
    void CreateWidgets(int freeLevelBytes, int x, int y);
    void ConnectWidgets();
    /** Shows the chosen type's name and picture, and allows "Add object " for a valid one. */
    void ShowChosenType();

    AddFunction m_addFunction;
    DescribeFunction m_describe;
    QLabel *m_typeName = nullptr;
    QLabel *m_typePicture = nullptr;
    QLabel *m_freeBytes = nullptr;
    QButtonGroup *m_categories = nullptr;
    std::array<QRadioButton *, 1 + kAddableSpecialKinds> m_options{};
    QLineEdit *m_type = nullptr;
    QLineEdit *m_x = nullptr;
    QLineEdit *m_y = nullptr;
    QLineEdit *m_z = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_done = nullptr;
};

}  // namespace reshaper
