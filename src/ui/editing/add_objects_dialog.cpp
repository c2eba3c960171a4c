#include "ui/editing/add_objects_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reshaper {

namespace {

/** Button group ids: the normal object is -1 in the request, 0 in the group. */
int GroupId(int category)
{
    return category + 1;
}

QLineEdit *NumberBox(const QString &text, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    box->setMaximumWidth(64);
    return box;
}

}  // namespace

AddObjectsDialog::AddObjectsDialog(int freeLevelBytes, int x, int y, AddFunction add,
                                   QWidget *parent)
    : QDialog(parent), m_addFunction(std::move(add))
{
    CreateWidgets(freeLevelBytes, x, y);
    ConnectWidgets();
}

void AddObjectsDialog::CreateWidgets(int freeLevelBytes, int x, int y)
{
    setWindowTitle(QStringLiteral("Add objects"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *free = new QHBoxLayout;
    free->addWidget(new QLabel(QStringLiteral("Free space after end of level :"), this));
    m_freeBytes = new QLabel(this);
    m_freeBytes->setObjectName(QStringLiteral("FreeLevelBytes"));
    free->addWidget(m_freeBytes);
    free->addStretch(1);
    layout->addLayout(free);
    layout->addWidget(new QLabel(QStringLiteral("Object category :"), this));

    m_categories = new QButtonGroup(this);
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        m_options[i] = new QRadioButton(QString::fromUtf8(kAddObjectCategoryTexts[i]), this);
        m_categories->addButton(m_options[i], int(i));
    }
    m_options[0]->setChecked(true);
    auto *normal = new QHBoxLayout;
    normal->addWidget(m_options[0]);
    normal->addSpacing(16);
    normal->addWidget(new QLabel(QStringLiteral("Object type :"), this));
    m_type = NumberBox(QStringLiteral("0"), this);
    normal->addWidget(m_type);
    normal->addStretch(1);
    layout->addLayout(normal);
    layout->addWidget(new QLabel(QStringLiteral("Special object"), this));
    auto *specials = new QVBoxLayout;
    specials->setContentsMargins(16, 0, 0, 0);
    for (std::size_t i = 1; i < m_options.size(); ++i)
        specials->addWidget(m_options[i]);
    layout->addLayout(specials);

    auto *position = new QGridLayout;
    m_x = NumberBox(QString::number(x), this);
    m_y = NumberBox(QString::number(y), this);
    m_z = NumberBox(QStringLiteral("0"), this);
    position->addWidget(new QLabel(QStringLiteral("X :"), this), 0, 0);
    position->addWidget(m_x, 0, 1);
    position->addWidget(new QLabel(QStringLiteral("Y :"), this), 1, 0);
    position->addWidget(m_y, 1, 1);
    position->addWidget(new QLabel(QStringLiteral("Z :"), this), 2, 0);
    position->addWidget(m_z, 2, 1);
    position->addWidget(
        new QLabel(QStringLiteral("(object \"layer\", used for Type 4 special objects)"), this), 2,
        2);
    position->setColumnStretch(2, 1);
    layout->addLayout(position);
    layout->addWidget(
        new QLabel(QStringLiteral("Note : values are decimal, not hexadecimal"), this));

    m_add = new QPushButton(QStringLiteral("Add object "), this);
    m_add->setAutoDefault(false);
    m_done = new QPushButton(QStringLiteral("Done"), this);
    m_done->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_add);
    buttons->addWidget(m_done);
    layout->addLayout(buttons);
    SetFreeLevelBytes(freeLevelBytes);
}

void AddObjectsDialog::ConnectWidgets()
{
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (m_addFunction)
            m_addFunction(Request());
    });
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    // The type box belongs to the normal object only.
    connect(m_categories, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            m_type->setEnabled(id == GroupId(kNormalObjectCategory));
    });
}

void AddObjectsDialog::SetFreeLevelBytes(int bytes)
{
    m_freeBytes->setText(QString::number(bytes));
}

AddObjectRequest AddObjectsDialog::Request() const
{
    AddObjectRequest r;
    r.Category = m_categories->checkedId() - 1;
    r.Type = m_type->text();
    r.X = m_x->text();
    r.Y = m_y->text();
    r.Z = m_z->text();
    return r;
}

QRadioButton *AddObjectsDialog::CategoryOption(int category) const
{
    const int id = GroupId(category);
    return id >= 0 && id < int(m_options.size()) ? m_options[std::size_t(id)] : nullptr;
}

}  // namespace reshaper
