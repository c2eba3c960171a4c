/*
 * Lets the user pick an area through two linked lists. A row change in the world list refills the
 * area list with that world's areas, and a row change in the area list sets the chosen area. The
 * constructor builds and connects the widgets before it selects any rows, so the opening selection
 * runs through ShowWorld and ChooseArea. m_world and m_area are the state those slots share and
 * the getters read. OK or a double click accepts the modal dialog; Cancel rejects it.
 */
#include "ui/editing/select_area_dialog.h"

#include "core/editing/area_info.h"
#include "ui/common/dialog_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace reshaper {

SelectAreaDialog::SelectAreaDialog(const WorldStartTable &starts, int currentArea, QWidget *parent)
    : QDialog(parent), m_starts(starts), m_area(currentArea)
{
    CreateWidgets();
    ConnectWidgets();
    // Rows are selected only after ConnectWidgets. setCurrentRow on the world list then fires
    // ShowWorld, which fills the area list, so the area row can be set next. With world 3 whose
    // first area is 10, current area 12 selects area row 12 - 10 = 2.
    const int world = WorldHoldingArea(m_starts, currentArea);
    if (world > 0) {
        m_worlds->setCurrentRow(world - 1);
        m_areas->setCurrentRow(currentArea - AreasOfWorld(m_starts, world).First);
    }
    // The slots may have moved m_area while the rows were set. Setting it again here keeps the
    // promise that OK without a click returns the current area, even when no world holds it and
    // m_world stays 0.
    m_area = currentArea;
}

void SelectAreaDialog::CreateWidgets()
{
    setWindowTitle(tr("Select area"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_worlds = new QListWidget(this);
    m_worlds->addItems(WorldRows());
    // The world list is exactly kSelectableWorlds rows tall plus its top and bottom frame.
    m_worlds->setFixedHeight(m_worlds->sizeHintForRow(0) * kSelectableWorlds +
                             2 * m_worlds->frameWidth());
    m_areas = new QListWidget(this);
    m_areas->setMinimumWidth(260);
    // The area list is twelve rows tall, measured with the world list's row height.
    m_areas->setFixedHeight(m_worlds->sizeHintForRow(0) * 12 + 2 * m_areas->frameWidth());
    layout->addWidget(m_worlds);
    layout->addWidget(new QLabel(tr("Select area to edit :"), this));
    layout->addWidget(m_areas);
    const DialogButtons buttons = MakeOkCancelButtons(this);
    m_ok = buttons.Ok;
    m_cancel = buttons.Cancel;
    layout->addLayout(buttons.Row);
}

void SelectAreaDialog::ConnectWidgets()
{
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_worlds, &QListWidget::currentRowChanged, this, &SelectAreaDialog::ShowWorld);
    connect(m_areas, &QListWidget::currentRowChanged, this, &SelectAreaDialog::ChooseArea);
    // A double click picks the area and closes, as OK would.
    connect(m_areas, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void SelectAreaDialog::ShowWorld(int row)
{
    // Rows count from 0 and worlds from 1. A row of -1 gives world 0.
    m_world = row + 1;
    // Filling the list moves its current row; the chosen area changes only by a pick.
    const QSignalBlocker quiet(m_areas);
    m_areas->clear();
    m_areas->addItems(AreaRows(AreasOfWorld(m_starts, m_world)));
}

void SelectAreaDialog::ChooseArea(int row)
{
    // A row of -1, as a cleared list reports, keeps the area chosen before.
    if (row >= 0)
        m_area = AreasOfWorld(m_starts, m_world).First + row;
}

}  // namespace reshaper
