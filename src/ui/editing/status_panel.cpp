/*
 * Shows status texts for either objects or enemies, each set on its own coloured, bordered frame.
 * Both frames sit in one stacked widget. The constructor builds the seven plain-text labels,
 * groups them into the two sections and shows the initial texts. Show copies each text into its
 * label, keeps the whole set for Texts(), and brings forward the section the texts ask for.
 */
#include "ui/editing/status_panel.h"

#include <QFrame>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace reshaper {

namespace {

// Turns a packed 0xAARRGGBB value into a style-sheet colour and drops the alpha byte. For example,
// 0xFF336699 gives rgb(51,102,153).
QString ColourText(std::uint32_t argb)
{
    return QStringLiteral("rgb(%1,%2,%3)")
        .arg((argb >> 16) & 255)
        .arg((argb >> 8) & 255)
        .arg(argb & 255);
}

}  // namespace

StatusPanel::StatusPanel(QWidget *parent) : QWidget(parent)
{
    CreateWidgets();
    Show(InitialStatusTexts());
}

void StatusPanel::CreateWidgets()
{
    // Each label is created as a child of the panel, so the panel owns and deletes it.
    const auto line = [this] {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    m_objectPosition = line();
    m_objectType = line();
    m_objectDescription = line();
    m_enemyNumber = line();
    m_enemyPosition = line();
    m_enemyType = line();
    m_enemyDescription = line();

    m_objectSection = CreateSection(PanelColours::ObjectFill, PanelColours::ObjectBorder,
                                    {m_objectPosition, m_objectType}, m_objectDescription);
    m_objectSection->setObjectName(QStringLiteral("ObjectSection"));
    m_enemySection =
        CreateSection(PanelColours::EnemyFill, PanelColours::EnemyBorder,
                      {m_enemyNumber, m_enemyPosition, m_enemyType}, m_enemyDescription);
    m_enemySection->setObjectName(QStringLiteral("EnemySection"));
    m_sections = new QStackedWidget(this);
    m_sections->addWidget(m_objectSection);
    m_sections->addWidget(m_enemySection);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sections);
    setFixedWidth(230);
}

QFrame *StatusPanel::CreateSection(std::uint32_t fill, std::uint32_t border, QList<QLabel *> lines,
                                   QLabel *description)
{
    auto *section = new QFrame(this);
    // The QFrame rule also reaches the labels, because QLabel derives from QFrame. The QLabel rule
    // after it takes their border off again and sets black text.
    section->setStyleSheet(QStringLiteral("QFrame { background: %1; border: 2px solid %2; }"
                                          "QLabel { border: none; color: black; }")
                               .arg(ColourText(fill), ColourText(border)));
    auto *layout = new QVBoxLayout(section);
    for (QLabel *label : lines)
        layout->addWidget(label);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Three lines are reserved so the section keeps its height when a description is short or
    // empty.
    description->setMinimumHeight(3 * description->fontMetrics().lineSpacing());
    layout->addWidget(description);
    // The stretch holds the lines at the top of the frame instead of spreading them over its
    // height.
    layout->addStretch(1);
    return section;
}

void StatusPanel::Show(const StatusTexts &texts)
{
    m_texts = texts;
    m_objectPosition->setText(texts.ObjectPosition);
    m_objectType->setText(texts.ObjectType);
    m_objectDescription->setText(texts.ObjectDescription);
    m_enemyNumber->setText(texts.EnemyNumber);
    m_enemyPosition->setText(texts.EnemyPosition);
    m_enemyType->setText(texts.EnemyType);
    m_enemyDescription->setText(texts.EnemyDescription);
    // Only one section is visible at a time. EnemySectionVisible reads this choice back from the
    // stack.
    m_sections->setCurrentWidget(texts.ShowEnemySection ? m_enemySection : m_objectSection);
}

bool StatusPanel::EnemySectionVisible() const
{
    return m_sections->currentWidget() == m_enemySection;
}

}  // namespace reshaper
