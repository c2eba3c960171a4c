/*
 * Builds the About box: a title label, a scrolling two-column grid of the given key lines, and an
 * OK button that accepts. The scroll area is sized so the grid never needs a horizontal bar, and
 * the box keeps within two thirds of the screen's height.
 */
#include "ui/common/about_box.h"

#include "view/render/level_view.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace reshaper {

AboutBox::AboutBox(const QList<KeyHelp> &keys, QWidget *parent) : QDialog(parent)
{
    CreateWidgets(keys);
    ConnectWidgets();
}

void AboutBox::CreateWidgets(const QList<KeyHelp> &keys)
{
    setWindowTitle(tr("About"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(
        QStringLiteral("<b>VEXA Reshaper</b><br>") + LevelViewCaption().toHtmlEscaped(), this);
    layout->addWidget(title);
    layout->addWidget(new QLabel(tr("Keyboard commands of the main window:"), this));
    // The list is longer than many screens are high: it scrolls, and the box keeps to the
    // screen so that its OK button shows.
    auto *list = new QWidget;
    auto *grid = new QGridLayout(list);
    int row = 0;
    for (const KeyHelp &line : keys) {
        grid->addWidget(new QLabel(line.Keys, list), row, 0);
        grid->addWidget(new QLabel(line.Action, list), row, 1);
        ++row;
    }
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("keys"));
    // The scroll area takes the parentless grid widget as its own.
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QSize wanted = list->sizeHint();
    // Room is added for the vertical bar as well, since horizontal scrolling is off.
    scroll->setMinimumWidth(wanted.width() + scroll->verticalScrollBar()->sizeHint().width());
    const QScreen *screen =
        parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // With 1080 pixels available, room is 720, so a list wanting 900 gets a minimum of 720 and
    // scrolls. With no screen, 480 is used.
    const int room = screen ? screen->availableGeometry().height() * 2 / 3 : 480;
    scroll->setMinimumHeight(std::min(wanted.height(), room));
    layout->addWidget(scroll, 1);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setDefault(true);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
}

void AboutBox::ConnectWidgets()
{
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace reshaper
