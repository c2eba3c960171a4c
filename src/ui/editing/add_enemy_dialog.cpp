#include "ui/editing/add_enemy_dialog.h"

#include "core/editing/add_delete.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reshaper {

namespace {

constexpr int kPictureHeight = 64;
/** The type a new enemy had before it could be chosen: the first walker. */
constexpr int kFirstEnemyType = 1;

QLineEdit *NumberBox(const QString &text, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    box->setMaximumWidth(64);
    return box;
}

}  // namespace

AddEnemyDialog::AddEnemyDialog(int freeEnemyBytes, QPoint cell, AddFunction add, QWidget *parent)
    : QDialog(parent), m_addFunction(std::move(add))
{
    CreateWidgets(freeEnemyBytes, cell);
    ConnectWidgets();
}

void AddEnemyDialog::CreateWidgets(int freeEnemyBytes, QPoint cell)
{
    setWindowTitle(QStringLiteral("Add enemy"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *free = new QHBoxLayout;
    free->addWidget(new QLabel(QStringLiteral("Free space after end of enemy data :"), this));
    m_freeBytes = new QLabel(this);
    m_freeBytes->setObjectName(QStringLiteral("FreeEnemyBytes"));
    free->addWidget(m_freeBytes);
    free->addStretch(1);
    layout->addLayout(free);

    auto *type = new QHBoxLayout;
    type->addWidget(new QLabel(QStringLiteral("Enemy type :"), this));
    m_type = NumberBox(QStringLiteral("%1").arg(kFirstEnemyType, 2, 16, QLatin1Char('0')), this);
    m_type->setObjectName(QStringLiteral("TypeBox"));
    type->addWidget(m_type);
    type->addStretch(1);
    layout->addLayout(type);
    auto *chosen = new QHBoxLayout;
    m_typePicture = new QLabel(this);
    m_typePicture->setObjectName(QStringLiteral("TypePicture"));
    m_typePicture->setFixedSize(2 * kPictureHeight, kPictureHeight);
    m_typePicture->setAlignment(Qt::AlignCenter);
    m_typeName = new QLabel(this);
    m_typeName->setObjectName(QStringLiteral("TypeName"));
    m_typeName->setWordWrap(true);
    m_typeName->setMinimumWidth(200);
    chosen->addWidget(m_typePicture);
    chosen->addWidget(m_typeName, 1);
    layout->addLayout(chosen);

    auto *position = new QGridLayout;
    m_x = NumberBox(QString::number(cell.x()), this);
    m_y = NumberBox(QString::number(cell.y()), this);
    position->addWidget(new QLabel(QStringLiteral("X :"), this), 0, 0);
    position->addWidget(m_x, 0, 1);
    position->addWidget(new QLabel(QStringLiteral("Y :"), this), 1, 0);
    position->addWidget(m_y, 1, 1);
    position->setColumnStretch(2, 1);
    layout->addLayout(position);
    layout->addWidget(
        new QLabel(QStringLiteral("Note : the type is hexadecimal; X and Y are decimal"), this));

    m_add = new QPushButton(QStringLiteral("Add enemy "), this);
    m_add->setAutoDefault(false);
    m_done = new QPushButton(QStringLiteral("Done"), this);
    m_done->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_add);
    buttons->addWidget(m_done);
    layout->addLayout(buttons);
    SetFreeEnemyBytes(freeEnemyBytes);
    ShowChosenType();
}

void AddEnemyDialog::ConnectWidgets()
{
    connect(m_add, &QPushButton::clicked, this, [this] {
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
    m_add->setEnabled(type.has_value());
    ShowTypeDescription(m_typeName, m_typePicture,
                        type && m_describe ? m_describe(*type) : TypeDescription{},
                        type.has_value());
}

}  // namespace reshaper
