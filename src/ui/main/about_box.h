#pragma once

#include <QDialog>

class QPushButton;

namespace reshaper {

/** The About box: the program's name and version and the keyboard commands. */
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

private:
    void CreateWidgets();
    void ConnectWidgets();

    QPushButton *m_ok = nullptr;
};

/** The keyboard list of the About box as plain text, one command a line. */
QString KeyboardHelpText();

}  // namespace reshaper
