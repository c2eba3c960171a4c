/*
 * Creates OK and Cancel as children of the dialog, along with a parentless row layout that the
 * caller must add to a layout of its own.
 */
#include "ui/common/dialog_buttons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace reshaper {

DialogButtons MakeOkCancelButtons(QWidget *dialog, QPushButton *extra)
{
    DialogButtons buttons;
    buttons.Ok = new QPushButton(QCoreApplication::translate("DialogButtons", "OK"), dialog);
    buttons.Ok->setObjectName(QStringLiteral("OK"));
    buttons.Ok->setDefault(true);
    buttons.Cancel =
        new QPushButton(QCoreApplication::translate("DialogButtons", "Cancel"), dialog);
    buttons.Cancel->setObjectName(QStringLiteral("Cancel"));
    // Keeps a focused Cancel from taking the default away from OK.
    buttons.Cancel->setAutoDefault(false);
    buttons.Row = new QHBoxLayout;
    if (extra)
        buttons.Row->addWidget(extra);
    buttons.Row->addStretch(1);
    buttons.Row->addWidget(buttons.Ok);
    buttons.Row->addWidget(buttons.Cancel);
    return buttons;
}

}  // namespace reshaper
