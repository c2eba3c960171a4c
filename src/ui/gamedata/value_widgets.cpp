#include "ui/gamedata/value_widgets.h"

#include "core/common/hex.h"
#include "core/editing/name_tables.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QSlider>

namespace reshaper {

namespace {

constexpr int kLargeStep = 16;

void MakeQuiet(QLabel *label)
{
    QPalette quiet = label->palette();
    quiet.setColor(QPalette::WindowText, quiet.color(QPalette::Disabled, QPalette::WindowText));
    label->setPalette(quiet);
}

}  // namespace

QComboBox *MakeEnemyBox(const NameTables &names, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    for (int n = 0; n < 256; ++n)
        box->addItem(
            QStringLiteral("%1  %2").arg(HexByte(n), names.EnemyNameTable[std::size_t(n)]));
    // Long lists open as a list that scrolls, not as a menu over the whole screen.
    box->setMaxVisibleItems(20);
    box->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

QSlider *MakeByteSlider(DisplayRule rule, int width, QWidget *parent)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(SliderMinimum(rule), SliderMaximum(rule));
    slider->setPageStep(kLargeStep);
    slider->setFixedWidth(width);
    return slider;
}

QLabel *MakeHexLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    label->setToolTip(QStringLiteral("The byte in the image, in hexadecimal"));
    MakeQuiet(label);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0xFF ")));
    return label;
}

QLabel *MakeNoteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    MakeQuiet(label);
    return label;
}

}  // namespace reshaper
