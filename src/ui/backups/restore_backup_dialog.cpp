/*
 * Shows the given restore points as rows of a two-column list and lets the user pick one. Rows are
 * created in the order of m_points, so a row's index is the index of its point, which Selected
 * relies on. The Restore button is enabled only while a row is current.
 */
#include "ui/backups/restore_backup_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace reshaper {

QString RestoreTitle()
{
    return RestoreBackupDialog::tr("Restore a backup");
}

RestoreBackupDialog::RestoreBackupDialog(std::vector<RestorePoint> points, const QString &romPath,
                                         QWidget *parent)
    : QDialog(parent), m_points(std::move(points))
{
    CreateWidgets(romPath);
    ConnectWidgets();
}

void RestoreBackupDialog::CreateWidgets(const QString &romPath)
{
    setWindowTitle(RestoreTitle());
    auto *note = new QLabel(RestoreListText(romPath), this);
    note->setWordWrap(true);
    m_list = new QTreeWidget(this);
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Made"), tr("Size")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const RestorePoint &point : m_points) {
        auto *item = new QTreeWidgetItem(
            m_list, {RestorePointTimeText(point.Time), RestorePointSizeText(point.Size)});
        // Column 0 holds the time, with the file path as its tooltip; column 1, the size, is
        // right-aligned.
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(0, point.Path);
    }
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->setMinimumWidth(360);
    // The first row starts current, so Restore can be pressed at once.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Restore"));
    // With no points there is no row to restore from.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_points.empty());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(m_list);
    layout->addWidget(m_buttons);
}

void RestoreBackupDialog::ConnectWidgets()
{
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    // Keeps Restore in step with the selection: a current row enables it, and none disables it.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        m_buttons->button(QDialogButtonBox::Ok)->setEnabled(current != nullptr);
    });
}

const RestorePoint &RestoreBackupDialog::Selected() const
{
    // With no current item the index is -1, which is read as the first row.
    const int row = std::max(0, m_list->indexOfTopLevelItem(m_list->currentItem()));
    return m_points.at(std::size_t(row));
}

}  // namespace reshaper
