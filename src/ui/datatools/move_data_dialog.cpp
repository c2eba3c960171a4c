/*
 * Builds the modal dialog that asks where to move an area's level or enemy data and how, plus
 * captions that the data tool commands share. It shows the current offset and size, a hex target
 * field, one radio button per move option and a "Find free space" button. OK hands the parsed
 * target and the chosen option to the caller's move handler, and the dialog closes only when that
 * handler succeeds. A refusal is shown through the prompts while the dialog stays open. The find
 * handler only fills in the target field.
 */
#include "ui/datatools/move_data_dialog.h"

#include "core/common/hex.h"
#include "ui/common/dialog_buttons.h"
#include "ui/common/user_prompts.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reshaper {

// Whole sentences for each kind of data, so that a translation can word them as its language
// needs.

QString MoveDialogTitle(DataKind kind)
{
    // Also the caption of the note that MoveDataCommand shows after a move.
    return kind == DataKind::Level ? MoveDataDialog::tr("Move level data")
                                   : MoveDataDialog::tr("Move enemy data");
}

// Used by this dialog's refusals and by the commands when opening the image or a planned move
// fails.
QString MoveRefusalCaption(DataKind kind)
{
    return kind == DataKind::Level ? MoveDataDialog::tr("Can't move level data there!")
                                   : MoveDataDialog::tr("Can't move enemy data there!");
}

namespace {

QString CurrentLocationLabel(DataKind kind)
{
    return kind == DataKind::Level ? MoveDataDialog::tr("Current level location :")
                                   : MoveDataDialog::tr("Current enemy location :");
}

QString DataSizeLabel(DataKind kind)
{
    return kind == DataKind::Level ? MoveDataDialog::tr("Level data size (bytes) :")
                                   : MoveDataDialog::tr("Enemy data size (bytes) :");
}

QString MoveOptionText(DataKind kind, MoveOption option)
{
    const bool level = kind == DataKind::Level;
    // There is no default label: CopyAndFree breaks out to the return below, which covers it.
    switch (option) {
    case MoveOption::PointersOnly: return MoveDataDialog::tr("Change pointers only");
    case MoveOption::Copy:
        return level ? MoveDataDialog::tr("Change pointers and copy level data to new address")
                     : MoveDataDialog::tr("Change pointers and copy enemy data to new address");
    case MoveOption::CopyAndFree: break;
    }
    return level ? MoveDataDialog::tr("Change pointers, copy level data to new address, and delete "
                                      "data at actual address to free space")
                 : MoveDataDialog::tr("Change pointers, copy enemy data to new address, and delete "
                                      "data at actual address to free space");
}

}  // namespace

// The prompts are held by reference, so they must outlive the dialog; both handlers are moved into
// members.
MoveDataDialog::MoveDataDialog(UserPrompts &prompts, DataKind kind, qint64 currentOffset, int size,
                               const QString &sharedWith, MoveHandler move, FindHandler find,
                               QWidget *parent)
    : QDialog(parent),
      m_prompts(prompts),
      m_kind(kind),
      m_size(size),
      m_move(std::move(move)),
      m_findPlace(std::move(find))
{
    CreateWidgets(currentOffset, size, sharedWith);
    ConnectWidgets();
}

void MoveDataDialog::CreateWidgets(qint64 currentOffset, int size, const QString &sharedWith)
{
    setWindowTitle(MoveDialogTitle(m_kind));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(this);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(CurrentLocationLabel(m_kind), this), 0, 0);
    grid->addWidget(new QLabel(HexOffset(currentOffset), this), 0, 1);
    grid->addWidget(new QLabel(DataSizeLabel(m_kind), this), 1, 0);
    grid->addWidget(new QLabel(QString::number(size), this), 1, 1);
    grid->addWidget(new QLabel(tr("Move to :"), this), 2, 0);
    // The field starts at the current offset, so pressing OK without typing asks the handler to
    // move the data onto itself.
    m_target = new QLineEdit(HexOffset(currentOffset), this);
    auto *targetRow = new QHBoxLayout;
    targetRow->addWidget(m_target);
    // The range is only shown here; the dialog never checks the target, and the move handler
    // judges it.
    targetRow->addWidget(new QLabel(tr("(hex) (between 101C9 and 1400B)"), this));
    grid->addLayout(targetRow, 2, 1);
    layout->addLayout(grid);
    if (!sharedWith.isEmpty()) {
        auto *shared = new QLabel(sharedWith, this);
        shared->setObjectName(QStringLiteral("SharedWith"));
        shared->setWordWrap(true);
        layout->addWidget(shared);
    }

    for (MoveOption option :
         {MoveOption::PointersOnly, MoveOption::Copy, MoveOption::CopyAndFree}) {
        // The buttons are stored by the option's integer value, so ChosenOption and the
        // preselection below find them by enum.
        m_options[int(option)] = new QRadioButton(MoveOptionText(m_kind, option), this);
        layout->addWidget(m_options[int(option)]);
    }
    // Copying and freeing is preselected, the same option that OfferMakeRoom uses for its moves.
    m_options[int(MoveOption::CopyAndFree)]->setChecked(true);

    m_find = new QPushButton(tr("Find free space"), this);
    // Without this, the finder could become the button that Enter presses instead of OK.
    m_find->setAutoDefault(false);
    // The finder stands apart from the buttons that close the dialog.
    const DialogButtons buttons = MakeOkCancelButtons(this, m_find);
    m_ok = buttons.Ok;
    m_cancel = buttons.Cancel;
    layout->addLayout(buttons.Row);
    // A fixed size keeps the dialog at its size hint, including the wrapped height of the
    // shared-with note.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MoveDataDialog::ConnectWidgets()
{
    // OK goes to TryMove rather than accept, so a refused move leaves the dialog open for another
    // target.
    connect(m_ok, &QPushButton::clicked, this, &MoveDataDialog::TryMove);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_find, &QPushButton::clicked, this, &MoveDataDialog::FindPlace);
}

QString MoveDataDialog::TargetText() const
{
    return m_target->text();
}

// When no button is checked, the choice falls through to CopyAndFree.
MoveOption MoveDataDialog::ChosenOption() const
{
    if (m_options[int(MoveOption::PointersOnly)]->isChecked())
        return MoveOption::PointersOnly;
    if (m_options[int(MoveOption::Copy)]->isChecked())
        return MoveOption::Copy;
    return MoveOption::CopyAndFree;
}

void MoveDataDialog::TryMove()
{
    // The handler gets whatever ParseMoveOffset makes of the text and reports an unusable target
    // through its message.
    const Outcome moved = m_move(ParseMoveOffset(TargetText()), ChosenOption());
    if (moved)
        accept();
    else
        m_prompts.ShowMessage(this, MoveRefusalCaption(m_kind), moved.Message,
                              MessageKind::Warning);
}

void MoveDataDialog::FindPlace()
{
    // The search decodes the image once per candidate place: it can take a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<qint64> place = m_findPlace(ChosenOption());
    // The cursor is restored before any box, so the message below shows the normal cursor.
    QApplication::restoreOverrideCursor();
    // A found place only fills the field; nothing moves until the user presses OK.
    if (place)
        m_target->setText(HexOffset(*place));
    else
        m_prompts.ShowMessage(this, tr("Find free space"), NoFreePlaceText(m_kind, m_size),
                              MessageKind::Information);
}

}  // namespace reshaper
