/*
 * Shows the world division as a grid of coloured squares, one row per world plus a start and an
 * end row, each row flanked by a "<" and a ">" button. The constructor keeps a corrected copy of
 * the division, then builds and names the widgets, wires them and paints them. Each arrow press
 * changes the copy through PressDivisionButton and repaints every square from it. The caller reads
 * Division() once the dialog is accepted; nothing here writes the image.
 */
#include "ui/gamedata/world_division_dialog.h"

#include "ui/common/dialog_buttons.h"
#include "view/gamedata/game_data_pictures.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reshaper {

namespace {

constexpr int kSquareSize = 12;

/** The number n of the control Sh(n) of a square, as the rows are numbered. */
int SquareNumber(int row, int level)
{
    // Start squares are Sh147 onwards and end squares Sh168 onwards, while world rows count on
    // from Sh0, so row 1 level 4 is Sh4 and row 2 level 0 is Sh(kDivisionLevels).
    if (row == kStartRow)
        return 147 + level;
    if (row == kEndRow)
        return 168 + level;
    return kDivisionLevels * (row - 1) + level;
}

/** The number n of the button L(n). */
int ButtonNumber(int row, DivisionButton side)
{
    // World row w takes L(w - 1) and L(w + 6): world 1 has L0 and L7, world 7 has L6 and L13, and
    // the start and end rows take L14 to L17.
    const bool left = side == DivisionButton::Left;
    if (row == kStartRow)
        return left ? 14 : 15;
    if (row == kEndRow)
        return left ? 16 : 17;
    return left ? row - 1 : row + 6;
}

/** The row captions: "Start :", "World 1" .. "World 7", "End :". */
QString DivisionRowCaption(int row)
{
    if (row == kStartRow)
        return WorldDivisionDialog::tr("Start :");
    if (row == kEndRow)
        return WorldDivisionDialog::tr("End :");
    return WorldDivisionDialog::tr("World %1").arg(row);
}

}  // namespace

WorldDivisionDialog::WorldDivisionDialog(const WorldDivision &division, QWidget *parent)
    : QDialog(parent), m_division(NearestValidDivision(division))
{
    CreateWidgets();
    ConnectWidgets();
    if (const QString problem = DivisionProblem(division); !problem.isEmpty()) {
        m_note->setText(tr("The division in the image is not valid: %1. The nearest "
                           "valid division is shown; the image changes only when "
                           "you press OK.")
                            .arg(problem));
        m_note->show();
    }
    RepaintSquares();
}

QString WorldDivisionDialog::Note() const
{
    // A hidden note gives an empty string, so a valid division reports no note.
    return m_note->isHidden() ? QString() : m_note->text();
}

QPushButton *WorldDivisionDialog::Button(int row, DivisionButton side) const
{
    return m_buttons[std::size_t(row)][side == DivisionButton::Left ? 0 : 1];
}

QFrame *WorldDivisionDialog::Square(int row, int level) const
{
    return m_squares[std::size_t(row)][std::size_t(level)];
}

void WorldDivisionDialog::CreateWidgets()
{
    setWindowTitle(tr("Change number of levels in worlds"));
    setModal(true);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setWordWrap(true);
    m_note->setStyleSheet(QStringLiteral("color: rgb(128,0,0);"));
    m_note->hide();

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    for (int row = 0; row < kDivisionRows; ++row) {
        grid->addWidget(new QLabel(DivisionRowCaption(row), this), row, 0);
        for (const DivisionButton side : {DivisionButton::Left, DivisionButton::Right}) {
            auto *button = new QPushButton(
                side == DivisionButton::Left ? QStringLiteral("<") : QStringLiteral(">"), this);
            button->setObjectName(QStringLiteral("L%1").arg(ButtonNumber(row, side)));
            button->setFixedSize(24, 20);
            // Not auto-default, so a focused arrow does not take over as the default button when
            // Enter is pressed.
            button->setAutoDefault(false);
            m_buttons[std::size_t(row)][side == DivisionButton::Left ? 0 : 1] = button;
            // Columns: caption 0, "<" 1, squares 2, ">" 3.
            grid->addWidget(button, row, side == DivisionButton::Left ? 1 : 3);
        }
        auto *squares = new QHBoxLayout;
        squares->setSpacing(2);
        for (int level = 0; level < kDivisionLevels; ++level) {
            auto *square = new QFrame(this);
            square->setObjectName(QStringLiteral("Sh%1").arg(SquareNumber(row, level)));
            square->setFixedSize(kSquareSize, kSquareSize);
            // Without autofill, the Window colour set by RepaintSquares would not be painted.
            square->setAutoFillBackground(true);
            square->setToolTip(tr("Level %1").arg(level));
            m_squares[std::size_t(row)][std::size_t(level)] = square;
            squares->addWidget(square);
        }
        grid->addLayout(squares, row, 2);
    }

    const DialogButtons closing = MakeOkCancelButtons(this);
    m_ok = closing.Ok;
    m_cancel = closing.Cancel;
    QHBoxLayout *buttons = closing.Row;

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The dialog keeps the layout's size and cannot be resized by the user; it grows when the note
    // is shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void WorldDivisionDialog::ConnectWidgets()
{
    for (int row = 0; row < kDivisionRows; ++row)
        for (const DivisionButton side : {DivisionButton::Left, DivisionButton::Right})
            connect(Button(row, side), &QPushButton::clicked, this, [this, row, side] {
                // A press the rules refuse returns false and leaves the squares as they are.
                if (PressDivisionButton(m_division, row, side))
                    RepaintSquares();
            });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void WorldDivisionDialog::RepaintSquares()
{
    // Every square is recoloured from m_division, not only those a press touched.
    for (int row = 0; row < kDivisionRows; ++row) {
        for (int level = 0; level < kDivisionLevels; ++level) {
            QFrame *square = Square(row, level);
            QPalette palette = square->palette();
            palette.setColor(QPalette::Window,
                             DivisionSquareColour(DivisionSquare(m_division, row, level)));
            square->setPalette(palette);
        }
    }
}

}  // namespace reshaper
