/*
 * Holds the placement and preview helpers shared by the Add dialogs, and the Add objects dialog.
 * The dialog's radio buttons sit in a button group whose ids are the categories plus one, and
 * Request, ShowChosenType and CategoryOption convert with that offset; the option at index 0 is
 * the normal object, beside the type box, and the others are special kinds. Toggling an option or
 * typing a type reruns ShowChosenType, which enables Add and refreshes the preview; Add builds a
 * request from the boxes as they stand and hands it to the add function.
 */
#include "ui/editing/add_objects_dialog.h"

#include "ui/editing/add_dialog_parts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace reshaper {

namespace {

/** Button group ids: the normal object is -1 in the request, 0 in the group. */
int GroupId(int category)
{
    // Special kind 0 becomes id 1, and checkedId() - 1 turns the id back into the category.
    return category + 1;
}

/** The gap between the view and a dialog beside it. */
constexpr int kGap = 12;

}  // namespace

QPoint PlaceBeside(const QRect &view, const QSize &size, const QRect &screen)
{
    // To the right, the dialog starts a gap past the view's right edge; to the left, its right
    // edge ends a gap before the view.
    const int right = view.right() + 1 + kGap;
    const int left = view.left() - kGap - size.width();
    int x;
    // View 100..899 on a screen 0..1919 with a dialog 300 wide: right is 912, and 912 + 300 = 1212
    // fits within 1920, so x is 912.
    if (right + size.width() <= screen.right() + 1)
        x = right;
    else if (left >= screen.left())
        x = left;
    else  // no room on either side: the edge with more room covers the least of the view
        x = screen.right() + 1 - view.right() >= view.left() - screen.left()
                ? screen.right() + 1 - size.width()
                : screen.left();
    // The top lines up with the view's, then is pulled up so the bottom fits; std::max keeps the
    // upper bound no lower than screen.top(), as std::clamp needs, so a dialog taller than the
    // screen sits at its top.
    const int y = std::clamp(view.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

void MoveBesideView(QWidget &dialog, const QWidget *window)
{
    if (!window)
        return;
    // The view is looked up by the object name "lvl"; without it the whole window is placed
    // beside.
    const QWidget *view = window->findChild<QWidget *>(QStringLiteral("lvl"));
    if (!view)
        view = window;
    // The part of the view that shows, when it scrolls inside its area.
    QRect shown = view->visibleRegion().boundingRect();
    // The visible region is empty while the view isn't shown, so its full rectangle is used then.
    if (shown.isEmpty())
        shown = view->rect();
    // Only the top-left corner is mapped to screen coordinates; the size stays the same.
    const QRect global(view->mapToGlobal(shown.topLeft()), shown.size());
    // With no screen for the view or the application, the dialog is left where it is.
    const QScreen *screen = view->screen() ? view->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The layout sets the size first, so the placement uses the dialog's real size.
    dialog.adjustSize();
    // The frame's size is known once shown; the caption bar is allowed for by the gap.
    dialog.move(PlaceBeside(global, dialog.size(), screen->availableGeometry()));
}

void ShowTypeDescription(QLabel *name, QLabel *picture, const TypeDescription &description,
                         bool valid)
{
    // Text that is no type code gets a fixed message and no picture, whatever \a description
    // holds.
    if (!valid) {
        name->setText(AddObjectsDialog::tr("Not a type code: 00 to FF in hexadecimal"));
        picture->clear();
        return;
    }
    name->setText(description.Name);
    if (description.Picture.isNull()) {
        picture->clear();
        return;
    }
    // The picture is doubled, then shrunk smoothly to 64 high when that is more, keeping its
    // proportions: 40 by 40 becomes 80 by 80, then 64 by 64.
    QImage shown = description.Picture.scaled(description.Picture.size() * 2);
    if (shown.height() > kTypePictureHeight)
        shown = shown.scaledToHeight(kTypePictureHeight, Qt::SmoothTransformation);
    picture->setPixmap(QPixmap::fromImage(shown));
}

AddObjectsDialog::AddObjectsDialog(int freeLevelBytes, int x, int y, AddFunction add,
                                   QWidget *parent)
    : QDialog(parent), m_addFunction(std::move(add))
{
    CreateWidgets(freeLevelBytes, x, y);
    ConnectWidgets();
}

void AddObjectsDialog::CreateWidgets(int freeLevelBytes, int x, int y)
{
    setWindowTitle(tr("Add objects"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_freeBytes = AddFreeBytesLine(layout, tr("Free space after end of level :"),
                                   QStringLiteral("FreeLevelBytes"), this);
    layout->addWidget(new QLabel(tr("Object category :"), this));

    m_categories = new QButtonGroup(this);
    // Options are made in the order of kAddObjectCategoryTexts, each with its index as group id.
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        m_options[i] = new QRadioButton(tr(kAddObjectCategoryTexts[i]), this);
        m_categories->addButton(m_options[i], int(i));
    }
    // Checking it before ConnectWidgets runs sends no toggle to the handler; CreateWidgets then
    // shows the preview itself.
    m_options[0]->setChecked(true);
    auto *normal = new QHBoxLayout;
    normal->addWidget(m_options[0]);
    normal->addSpacing(16);
    normal->addWidget(new QLabel(tr("Object type :"), this));
    m_type = NumberBox(QStringLiteral("00"), this);
    m_type->setObjectName(QStringLiteral("TypeBox"));
    normal->addWidget(m_type);
    normal->addStretch(1);
    layout->addLayout(normal);
    // The chosen type as it is typed: its picture and its name.
    const TypePreview preview = AddTypePreview(layout, 16, this);
    m_typePicture = preview.Picture;
    m_typeName = preview.Name;
    layout->addWidget(new QLabel(tr("Special object"), this));
    auto *specials = new QVBoxLayout;
    specials->setContentsMargins(16, 0, 0, 0);
    // Options from index 1 on go under "Special object", indented 16.
    for (std::size_t i = 1; i < m_options.size(); ++i)
        specials->addWidget(m_options[i]);
    layout->addLayout(specials);

    auto *position = new QGridLayout;
    m_x = NumberBox(QString::number(x), this);
    m_y = NumberBox(QString::number(y), this);
    m_z = NumberBox(QStringLiteral("0"), this);
    position->addWidget(new QLabel(tr("X :"), this), 0, 0);
    position->addWidget(m_x, 0, 1);
    position->addWidget(new QLabel(tr("Y :"), this), 1, 0);
    position->addWidget(m_y, 1, 1);
    position->addWidget(new QLabel(tr("Z :"), this), 2, 0);
    position->addWidget(m_z, 2, 1);
    position->addWidget(new QLabel(tr("(object \"layer\", used for Type 4 special objects)"), this),
                        2, 2);
    position->setColumnStretch(2, 1);
    layout->addLayout(position);
    layout->addWidget(
        new QLabel(tr("Note : the type is hexadecimal; X, Y and Z are decimal"), this));

    const AddDialogButtons buttons = AddAddAndDoneButtons(layout, tr("Add object "), this);
    m_add = buttons.Add;
    m_done = buttons.Done;
    // The count and preview are filled only now, after m_add exists, since ShowChosenType enables
    // or disables it.
    SetFreeLevelBytes(freeLevelBytes);
    ShowChosenType();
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
        // idToggled also fires for the option being unchecked; only the newly checked one is
        // handled, so each switch updates once.
        if (!checked)
            return;
        // The type box can be typed in only while the normal object is chosen.
        m_type->setEnabled(id == GroupId(kNormalObjectCategory));
        ShowChosenType();
    });
    connect(m_type, &QLineEdit::textChanged, this, &AddObjectsDialog::ShowChosenType);
}

void AddObjectsDialog::SetDescribeFunction(DescribeFunction describe)
{
    m_describe = std::move(describe);
    ShowChosenType();
}

void AddObjectsDialog::ShowChosenType()
{
    const int category = m_categories->checkedId() - 1;
    // Any special category is valid; the normal object needs the text to read as a hex type code.
    const bool valid =
        category != kNormalObjectCategory || ReadHexTypeCode(m_type->text()).has_value();
    m_add->setEnabled(valid);
    ShowTypeDescription(m_typeName, m_typePicture,
                        valid && m_describe ? m_describe(Request().What) : TypeDescription{},
                        valid);
}

void AddObjectsDialog::SetFreeLevelBytes(int bytes)
{
    m_freeBytes->setText(QString::number(bytes));
}

AddRequest AddObjectsDialog::Request() const
{
    const int category = m_categories->checkedId() - 1;
    AddRequest r;
    // Text that is no type code gives type 0 here.
    r.What = category == kNormalObjectCategory
                 ? PaletteChoice{PaletteChoice::Kind::Object,
                                 ReadHexTypeCode(m_type->text()).value_or(0)}
                 : PaletteChoice{PaletteChoice::Kind::SpecialObject, category};
    r.Cell = QPoint(ReadBoxNumber(m_x->text()), ReadBoxNumber(m_y->text()));
    r.Layer = ReadBoxNumber(m_z->text());
    return r;
}

QRadioButton *AddObjectsDialog::CategoryOption(int category) const
{
    const int id = GroupId(category);
    // A category outside the options gives nullptr; category -2, for one, gives id -1.
    return id >= 0 && id < int(m_options.size()) ? m_options[std::size_t(id)] : nullptr;
}

}  // namespace reshaper
