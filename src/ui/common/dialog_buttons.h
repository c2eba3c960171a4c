#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace reshaper {

/** The buttons that close a dialog, and the row that holds them. */
struct DialogButtons {
    QPushButton *Ok = nullptr;
    QPushButton *Cancel = nullptr;
    QHBoxLayout *Row = nullptr;
};

/**
 * "OK" (the default button, answering Return) and "Cancel" at the right of a row; \a extra,
 * when given, stands apart at its left. The buttons are named "OK" and "Cancel".
 */
DialogButtons MakeOkCancelButtons(QWidget *dialog, QPushButton *extra = nullptr);

}  // namespace reshaper
