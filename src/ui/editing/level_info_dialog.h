#pragma once

#include "core/editing/area_info.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace reshaper {

/** "Level information": where the area's data lies, its counts, and who else reads the data. */
class LevelInfoDialog : public QDialog {
    Q_OBJECT
public:
    LevelInfoDialog(const LevelInfoTexts &texts, QWidget *parent = nullptr);

    /** The shown values, by the caption before them ("Area number :", ...); the top line is "". */
    QString Value(const QString &caption) const;
    QPushButton *OkButton() const { return m_ok; }

private:
    void CreateWidgets(const LevelInfoTexts &texts);

    QList<QPair<QString, QLabel *>> m_values;
    QPushButton *m_ok = nullptr;
};

}  // namespace reshaper
