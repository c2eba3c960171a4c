/*
 * Builds the rows the Add dialogs share, each appended to the given vertical layout with its
 * widgets parented to \a parent, and returns the widgets the dialogs change later: the free-byte
 * count label, the type picture and name labels, and the Add and Done buttons.
 */
#include "ui/editing/add_dialog_parts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reshaper {

QLineEdit *NumberBox(const QString &text, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    // Capped at 64 pixels so the box stays short, sized for a few digits.
    box->setMaximumWidth(64);
    return box;
}

QLabel *AddFreeBytesLine(QVBoxLayout *layout, const QString &caption, const QString &name,
                         QWidget *parent)
{
    auto *line = new QHBoxLayout;
    line->addWidget(new QLabel(caption, parent));
    auto *count = new QLabel(parent);
    count->setObjectName(name);
    line->addWidget(count);
    // The stretch keeps caption and count together on the left.
    line->addStretch(1);
    layout->addLayout(line);
    return count;
}

TypePreview AddTypePreview(QVBoxLayout *layout, int indent, QWidget *parent)
{
    TypePreview preview;
    preview.Picture = new QLabel(parent);
    preview.Picture->setObjectName(QStringLiteral("TypePicture"));
    // The label is twice as wide as high, fitting pictures that ShowTypeDescription doubles and
    // limits to this height.
    preview.Picture->setFixedSize(2 * kTypePictureHeight, kTypePictureHeight);
    preview.Picture->setAlignment(Qt::AlignCenter);
    preview.Name = new QLabel(parent);
    preview.Name->setObjectName(QStringLiteral("TypeName"));
    preview.Name->setWordWrap(true);
    preview.Name->setMinimumWidth(200);
    auto *row = new QHBoxLayout;
    // The indent shifts the whole row right, as Add objects does by 16 to line it up under its
    // options.
    row->setContentsMargins(indent, 0, 0, 0);
    row->addWidget(preview.Picture);
    row->addWidget(preview.Name, 1);
    layout->addLayout(row);
    return preview;
}

AddDialogButtons AddAddAndDoneButtons(QVBoxLayout *layout, const QString &addCaption,
                                      QWidget *parent)
{
    AddDialogButtons buttons;
    buttons.Add = new QPushButton(addCaption, parent);
    // Without auto-default, focus on Add doesn't make it the default, so Enter still presses Done.
    buttons.Add->setAutoDefault(false);
    buttons.Done = new QPushButton(QCoreApplication::translate("AddDialogs", "Done"), parent);
    buttons.Done->setDefault(true);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(buttons.Add);
    row->addWidget(buttons.Done);
    layout->addLayout(row);
    return buttons;
}

}  // namespace reshaper
