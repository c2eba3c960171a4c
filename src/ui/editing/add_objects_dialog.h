#pragma once

#include "core/editing/add_delete.h"

#include <QDialog>

#include <array>
#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace reshaper {

/**
 * "Add objects": adds objects one after another while it stays open. "Add object " hands the
 * request to the window, which adds it (or tells why not) and rewrites the free-byte count;
 * "Done", Escape and the close box close it.
 */
class AddObjectsDialog : public QDialog {
    Q_OBJECT
public:
    using AddFunction = std::function<void(const AddObjectRequest &)>;

    /** Opens with \a freeLevelBytes shown, X and Y at the view's position, Z and type 0. */
    AddObjectsDialog(int freeLevelBytes, int x, int y, AddFunction add, QWidget *parent = nullptr);

    /** Rewrites the free-byte count. */
    void SetFreeLevelBytes(int bytes);
    /** The boxes and the chosen category as they stand. */
    AddObjectRequest Request() const;

    QLabel *FreeBytesLabel() const { return m_freeBytes; }
    /** The option of \a category (kNormalObjectCategory, or a special kind 0..6). */
    QRadioButton *CategoryOption(int category) const;
    QLineEdit *TypeBox() const { return m_type; }
    QLineEdit *XBox() const { return m_x; }
    QLineEdit *YBox() const { return m_y; }
    QLineEdit *ZBox() const { return m_z; }
    QPushButton *AddButton() const { return m_add; }
    QPushButton *DoneButton() const { return m_done; }

private:
    void CreateWidgets(int freeLevelBytes, int x, int y);
    void ConnectWidgets();

    AddFunction m_addFunction;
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
