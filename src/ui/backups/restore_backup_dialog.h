#pragma once

#include "core/backups/restore_points.h"

#include <QDialog>

#include <vector>

class QDialogButtonBox;
class QTreeWidget;

namespace reshaper {

/** "Restore a backup": the caption of the dialog and of the boxes around it. */
QString RestoreTitle();

/** The ROM's restore points with the time each was made and its size; OK restores the chosen one. */
class RestoreBackupDialog : public QDialog {
    Q_OBJECT
public:
    RestoreBackupDialog(std::vector<RestorePoint> points, const QString &romPath,
                        QWidget *parent = nullptr);

    /** The chosen restore point (the newest until another row is chosen). */
    const RestorePoint &Selected() const;
    QTreeWidget *List() const { return m_list; }

private:
    void CreateWidgets(const QString &romPath);
    void ConnectWidgets();

    std::vector<RestorePoint> m_points;
    QTreeWidget *m_list = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

}  // namespace reshaper
