#pragma once

#include "core/rom/rom_tables.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace reshaper {

/**
 * "Select area": picks an area by world and description. Opens with the current area's world
 * and area chosen, so that OK without a click keeps the current area.
 */
class SelectAreaDialog : public QDialog {
    Q_OBJECT
public:
    SelectAreaDialog(const WorldStartTable &starts, int currentArea, QWidget *parent = nullptr);

    /** The chosen world (1..7), or 0. */
    int ChosenWorld() const { return m_world; }
    /** The chosen area: the current area until another one is clicked. */
    int ChosenArea() const { return m_area; }

    QListWidget *WorldList() const { return m_worlds; }
    QListWidget *AreaList() const { return m_areas; }
    QPushButton *OkButton() const { return m_ok; }
    QPushButton *CancelButton() const { return m_cancel; }

private:
    void CreateWidgets();
    void ConnectWidgets();
    void ShowWorld(int row);
    void ChooseArea(int row);

    WorldStartTable m_starts;
    int m_world = 0;
    int m_area = 0;
    QListWidget *m_worlds = nullptr;
    QListWidget *m_areas = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

}  // namespace reshaper
