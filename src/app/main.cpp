#include "ui/common/user_prompts.h"
#include "ui/main/main_window.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VEXA Reshaper"));

    // An optional ROM path on the command line is what the input box offers first.
    const QStringList arguments = QApplication::arguments();
    const QString romPath = arguments.size() > 1 ? arguments.at(1) : QString();

    reshaper::DialogPrompts prompts;
    reshaper::MainWindow window(prompts, romPath);
    if (!window.StartUp())
        return 0;
    window.show();
    return app.exec();
}
