#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;

namespace reshaper {

/** One line of the About box's key list: the keys and what they do. */
struct KeyHelp {
    QString Keys;
    QString Action;
    bool operator==(const KeyHelp &) const = default;
};

/** The About box: the program's name and version and the keyboard commands \a keys. */
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(const QList<KeyHelp> &keys, QWidget *parent = nullptr);

private:
    void CreateWidgets(const QList<KeyHelp> &keys);
    void ConnectWidgets();

    QPushButton *m_ok = nullptr;
};

}  // namespace reshaper
