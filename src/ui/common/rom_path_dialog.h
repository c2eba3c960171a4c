#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace reshaper {

/** The file chooser's filter for images of the game: "ROM images (*.nes ...);;All files (*)". */
QString RomImageFilter();

/** The input box that asks for the ROM image at start-up, with a file chooser beside it. */
class RomPathDialog : public QDialog {
    Q_OBJECT
public:
    explicit RomPathDialog(const QString &defaultText, QWidget *parent = nullptr);
    /** The text of the box (what the user typed or chose). */
    QString Path() const;

private:
    void CreateWidgets(const QString &defaultText);
    void ConnectWidgets();
    void Browse();

    QLineEdit *m_path = nullptr;
    QPushButton *m_browse = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

}  // namespace reshaper
