/*
 * Builds the Add enemy dialog and keeps its preview and Add button in step with the type box: each
 * text change reruns ShowChosenType, which reads the text as a hex type code, enables Add only for
 * a valid one and shows the type's name and picture through m_describe. Add hands the type and the
 * cell read from X and Y to the add function; the dialog stays open so the caller can add more and
 * rewrite the count through SetFreeEnemyBytes. The describe function can be set after
 * construction, so setting it refreshes the preview.
 */
#include "ui/editing/add_enemy_dialog.h"

#include "core/editing/add_delete.h"
#include "ui/editing/add_dialog_parts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reshaper {

namespace {

/** The type a new enemy had before it could be chosen: the first walker. */
constexpr int kFirstEnemyType = 1;

}  // namespace

AddEnemyDialog::AddEnemyDialog(int freeEnemyBytes, QPoint cell, AddFunction add, QWidget *parent)
    : QDialog(parent), m_addFunction(std::move(add))
{
    CreateWidgets(freeEnemyBytes, cell);
    ConnectWidgets();
}

void AddEnemyDialog::CreateWidgets(int freeEnemyBytes, QPoint cell)
{
    setWindowTitle(tr("Add enemy"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_freeBytes = AddFreeBytesLine(layout, tr("Free space after end of enemy data :"),
                                   QStringLiteral("FreeEnemyBytes"), this);

    auto *type = new QHBoxLayout;
    type->addWidget(new QLabel(tr("Enemy type :"), this));
    // The type starts as two zero-padded hex digits, so 1 shows as "01".
    m_type = NumberBox(QStringLiteral("%1").arg(kFirstEnemyType, 2, 16, QLatin1Char('0')), this);
    m_type->setObjectName(QStringLiteral("TypeBox"));
    type->addWidget(m_type);
    type->addStretch(1);
    layout->addLayout(type);
    // Indent 0, as there is no option here to line up under.
    const TypePreview preview = AddTypePreview(layout, 0, this);
    m_typePicture = preview.Picture;
    m_typeName = preview.Name;

    auto *position = new QGridLayout;
    m_x = NumberBox(QString::number(cell.x()), this);
    m_y = NumberBox(QString::number(cell.y()), this);
    position->addWidget(new QLabel(tr("X :"), this), 0, 0);
    position->addWidget(m_x, 0, 1);
    position->addWidget(new QLabel(tr("Y :"), this), 1, 0);
    position->addWidget(m_y, 1, 1);
    position->setColumnStretch(2, 1);
    layout->addLayout(position);
    layout->addWidget(new QLabel(tr("Note : the type is hexadecimal; X and Y are decimal"), this));

    const AddDialogButtons buttons = AddAddAndDoneButtons(layout, tr("Add enemy "), this);
    m_add = buttons.Add;
    m_done = buttons.Done;
    // The count and preview are filled only now, after m_add exists, since ShowChosenType enables
    // or disables it.
    SetFreeEnemyBytes(freeEnemyBytes);
    ShowChosenType();
}

void AddEnemyDialog::ConnectWidgets()
{
    connect(m_add, &QPushButton::clicked, this, [this] {
        // The type is read again at the click; with no valid type or no add function nothing
        // happens.
        if (const std::optional<int> type = Type(); type && m_addFunction)
            m_addFunction(*type, Cell());
    });
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_type, &QLineEdit::textChanged, this, &AddEnemyDialog::ShowChosenType);
}

void AddEnemyDialog::SetFreeEnemyBytes(int bytes)
{
    m_freeBytes->setText(QString::number(bytes));
}

void AddEnemyDialog::SetDescribeFunction(DescribeFunction describe)
{
    m_describe = std::move(describe);
    // Shows the preview again at once, now with names and pictures.
    ShowChosenType();
}

std::optional<int> AddEnemyDialog::Type() const
{
    return ReadHexTypeCode(m_type->text());
}

QPoint AddEnemyDialog::Cell() const
{
    return {ReadBoxNumber(m_x->text()), ReadBoxNumber(m_y->text())};
}

void AddEnemyDialog::ShowChosenType()
{
    const std::optional<int> type = Type();
    // Add is allowed only while the text reads as a type code.
    m_add->setEnabled(type.has_value());
    // With no describe function an empty TypeDescription is shown, which leaves the name blank and
    // clears the picture.
    ShowTypeDescription(m_typeName, m_typePicture,
                        type && m_describe ? m_describe({PaletteChoice::Kind::Enemy, *type}) : TypeDescription{},
                        type.has_value());
}

}  // namespace reshaper
