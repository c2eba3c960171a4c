#include "ui/gamedata/value_widgets.h"

#include "core/common/hex.h"
#include "core/editing/name_tables.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QSlider>

namespace reshaper {

namespace {

constexpr int kLargeStep = 16;

/** Text between the label's own colour and its background: read easily, but second. */
void MakeQuiet(QLabel *label)
{
    QPalette quiet = label->palette();
    const QColor text = quiet.color(QPalette::WindowText);
    const QColor ground = quiet.color(QPalette::Window);
    const auto mix = [](int a, int b) { return (a * 6 + b * 4) / 10; };
    quiet.setColor(QPalette::WindowText,
                   QColor(mix(text.red(), ground.red()), mix(text.green(), ground.green()),
                          mix(text.blue(), ground.blue())));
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
    // The box is as wide as most names; its list opens as wide as the longest.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(26);
    box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 24);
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
    label->setToolTip(
        QCoreApplication::translate("GameData", "The byte in the image, in hexadecimal"));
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
