#pragma once

#include "core/editing/status_text.h"

#include <QWidget>

class QFrame;
class QLabel;
class QStackedWidget;

namespace reshaper {

/** The status panel: the object section or the enemy section, each on its coloured rectangle. */
class StatusPanel : public QWidget {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget *parent = nullptr);
    /** Shows \a texts (`RefreshStatusPanel` of the window). */
    void Show(const StatusTexts &texts);
    /** What the panel shows now. */
    const StatusTexts &Texts() const { return m_texts; }
    bool EnemySectionVisible() const;

private:
    void CreateWidgets();
    QFrame *CreateSection(std::uint32_t fill, std::uint32_t border, QList<QLabel *> lines,
                          QLabel *description);

    StatusTexts m_texts;
    QStackedWidget *m_sections = nullptr;
    QFrame *m_objectSection = nullptr;
    QFrame *m_enemySection = nullptr;
    QLabel *m_objectPosition = nullptr;
    QLabel *m_objectType = nullptr;
    QLabel *m_objectDescription = nullptr;
    QLabel *m_enemyNumber = nullptr;
    QLabel *m_enemyPosition = nullptr;
    QLabel *m_enemyType = nullptr;
    QLabel *m_enemyDescription = nullptr;
};

}  // namespace reshaper
