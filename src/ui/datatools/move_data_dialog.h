#pragma once

#include "core/datatools/data_move.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace reshaper {

class UserPrompts;

/** "Move level data", "Move enemy data". */
QString MoveDialogTitle(DataKind kind);
/** "Can't move level data there!": the caption of a refused move. */
QString MoveRefusalCaption(DataKind kind);

/**
 * "Move level data" and "Move enemy data": the current offset and size of the data, the new
 * offset, what to do with the data, and a button that finds the lowest free place. OK runs the
 * move through the handler; a refusal is shown and leaves the dialog open.
 */
class MoveDataDialog : public QDialog {
    Q_OBJECT
public:
    /** Runs the move; a failure carries the refusal. The dialog closes on success. */
    using MoveHandler = std::function<Outcome(qint64 target, MoveOption option)>;
    /** The lowest free place for the chosen option, or none. */
    using FindHandler = std::function<std::optional<qint64>(MoveOption option)>;

    /** \a sharedWith tells which other areas read this data (empty when none). */
    MoveDataDialog(UserPrompts &prompts, DataKind kind, qint64 currentOffset, int size,
                   const QString &sharedWith, MoveHandler move, FindHandler find,
                   QWidget *parent = nullptr);

    QString TargetText() const;
    MoveOption ChosenOption() const;

    QLineEdit *TargetEdit() const { return m_target; }
    QRadioButton *OptionButton(MoveOption option) const { return m_options[int(option)]; }
    QPushButton *OkButton() const { return m_ok; }
    QPushButton *CancelButton() const { return m_cancel; }
    QPushButton *FindButton() const { return m_find; }

private:
    void CreateWidgets(qint64 currentOffset, int size, const QString &sharedWith);
    void ConnectWidgets();
    void TryMove();
    void FindPlace();

    UserPrompts &m_prompts;
    DataKind m_kind;
    int m_size;
    MoveHandler m_move;
    FindHandler m_findPlace;
    QLineEdit *m_target = nullptr;
    QRadioButton *m_options[3] = {};
    QPushButton *m_find = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

}  // namespace reshaper
