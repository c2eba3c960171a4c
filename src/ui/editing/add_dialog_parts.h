#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace reshaper {

/*
 * The parts "Add objects" and "Add enemy" are both laid out from, top to bottom: the free bytes,
 * the type box with the chosen type's picture and name, the position boxes, and the buttons.
 */

/** Pictures of the chosen type are shown twice their size, at most this high. */
inline constexpr int kTypePictureHeight = 64;

/** A short box for a number or a type code. */
QLineEdit *NumberBox(const QString &text, QWidget *parent);

/** "CAPTION COUNT" on a line of its own; returns the count's label, named \a name. */
QLabel *AddFreeBytesLine(QVBoxLayout *layout, const QString &caption, const QString &name,
                         QWidget *parent);

/** The chosen type's picture ("TypePicture") and its name ("TypeName") beside it. */
struct TypePreview {
    QLabel *Picture = nullptr;
    QLabel *Name = nullptr;
};
TypePreview AddTypePreview(QVBoxLayout *layout, int indent, QWidget *parent);

/** The add button (\a addCaption) and "Done", the default, at the bottom right. */
struct AddDialogButtons {
    QPushButton *Add = nullptr;
    QPushButton *Done = nullptr;
};
AddDialogButtons AddAddAndDoneButtons(QVBoxLayout *layout, const QString &addCaption,
                                      QWidget *parent);

}  // namespace reshaper
