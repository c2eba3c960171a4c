/*
 * Links the level view to the exits worked out from the ROM image. It finds the exit under the
 * pointer or the one matching the selection, marks labels and warnings on the view, and follows
 * exits with a back and forward history like a browser's. It can also rewrite an exit's page
 * pointer through DestinationDialog. The links come from m_cache, which Refresh updates from the
 * ROM, the editor's read fingerprint, the area index and the document. During a left-button drag
 * the cached links are reused, and a single-shot timer refreshes once the mouse rests. Moves
 * between areas go through GoTo. m_history holds the places visited, and m_current is the index of
 * the one shown.
 */
#include "ui/editing/exit_navigator.h"

#include "core/area/property_tables.h"
#include "core/editing/area_info.h"
#include "core/editing/selection.h"
#include "core/links/exit_names.h"
#include "core/settings/user_settings.h"
#include "ui/actions/action_context.h"
#include "ui/actions/window_action.h"
#include "ui/common/user_prompts.h"
#include "ui/datatools/make_room.h"
#include "ui/editing/destination_dialog.h"
#include "ui/editing/level_map_window.h"
#include "ui/editing/level_view_widget.h"
#include "view/editor/area_thumbnails.h"
#include "view/editor/editor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace reshaper {

namespace {

// One page is 16 columns by 15 rows of cells.
constexpr int kPageColumns = 16;
constexpr int kPageRows = 15;
// Status notes stay for 5 seconds; the partner-door note stays twice as long.
constexpr int kNoteMilliseconds = 5000;
/** How long a drag rests before its exits are worked out again. */
constexpr int kSettleMilliseconds = 150;

/** The cell (column, row of the area) of \a cell on \a page. */
QPoint AreaCell(bool vertical, int page, int column, int row)
{
    // A horizontal area gives page 2, column 5, row 3 as (37, 3); a vertical one gives (5, 33).
    return vertical ? QPoint(column, page * kPageRows + row)
                    : QPoint(page * kPageColumns + column, row);
}

/** What the view writes beside an exit: where it leads. */
QString ExitLabel(const WorldStartTable &starts, const AreaExit &exit)
{
    if (!exit.HasDestination())
        return QCoreApplication::translate("reshaper::ExitNavigator", "→ nowhere known");
    // A negative ToPage is labelled as page 0, and the label is then cut at its last comma, so no
    // page is named.
    QString label = DestinationLabel(starts, exit.ToArea, std::max(0, exit.ToPage));
    if (exit.ToPage < 0)  // a jar room has no page of its own
        label.truncate(label.lastIndexOf(QLatin1Char(',')));
    return label;
}

}  // namespace

ExitNavigator::ExitNavigator(ActionContext &context, QObject *parent)
    : QObject(parent), m_context(context)
{
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("ExitStatus"));
    // Warnings are shown in red.
    m_status->setStyleSheet(QStringLiteral("color: rgb(192,0,0);"));
    m_destinationButton = new QPushButton(tr("Destination..."));
    m_destinationButton->setObjectName(QStringLiteral("DestinationButton"));
    m_destinationButton->setFocusPolicy(Qt::NoFocus);  // keys belong to the level view
    // Hidden until Refresh finds a selected exit that has a page slot.
    m_destinationButton->setVisible(false);
    connect(m_destinationButton, &QPushButton::clicked, this,
            [this] { ChooseDestination(SelectedExit()); });
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMilliseconds);
    // If the button is still held when the timer fires, Refresh sees a drag again and restarts the
    // timer. The links are therefore worked out anew only once the button is released.
    connect(m_settle, &QTimer::timeout, this, [this] { Refresh(m_lastPointer); });
}

ExitNavigator::~ExitNavigator() = default;

void ExitNavigator::RegisterActions(ActionRegistry &registry)
{
    // These entries come after the Levels entries of the editing commands, which use orders 10 to
    // 30 in section 0.
    const auto place = [](int order) { return MenuPlace{Menu::Levels, 0, order}; };
    // Backspace goes back as in a browser; the arrow keys with Alt move the selection already.
    // clang-format off
    registry.Add({.Id = QStringLiteral("follow-exit"), .Caption = tr("&Follow exit"),
                  .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_J), .Place = place(40),
                  .StatusTip = tr("Open the area the selected exit leads to, at the arrival"),
                  .Run = [this](ActionContext &) { Follow(SelectedExit()); }});
    registry.Add({.Id = QStringLiteral("exit-back"), .Caption = tr("&Back"), .Place = place(41),
                  .StatusTip = tr("Go back to the area before the last exit followed"),
                  .Run = [this](ActionContext &) { Back(); },
                  .Keys = {KeyBinding{QKeyCombination(Qt::Key_Backspace)}}});
    registry.Add({.Id = QStringLiteral("exit-forward"), .Caption = tr("For&ward"),
                  .Place = place(42),
                  .StatusTip = tr("Go forward again to the area left by Back"),
                  .Run = [this](ActionContext &) { Forward(); },
                  .Keys = {KeyBinding{QKeyCombination(Qt::ShiftModifier, Qt::Key_Backspace)}}});
    registry.Add({.Id = QStringLiteral("exit-destination"), .Caption = tr("&Destination..."),
                  .Place = place(43),
                  .StatusTip = tr("Choose where the selected exit leads, by the areas' pictures"),
                  .Run = [this](ActionContext &) { ChooseDestination(SelectedExit()); }});
    // Toggling refreshes at once with the last pointer cell, so marks appear or vanish without a
    // mouse move.
    registry.Add({.Id = QStringLiteral("exit-labels"), .Caption = tr("E&xit labels and arrows"),
                  .Place = MenuPlace{Menu::Options, 1, 50},
                  .StatusTip = tr("Label every door, jar and vine with where it leads; an arrow "
                                  "from the one pointed at"),
                  .Run =
                      [this](ActionContext &) {
                          m_showLabels = !m_showLabels;
                          Refresh(m_lastPointer);
                      },
                  .Checked = [this](ActionContext &) { return m_showLabels; }});
    registry.Add({.Id = QStringLiteral("level-map"), .Caption = tr("Level &map..."),
                  .Place = place(44),
                  .StatusTip = tr("The level's areas with arrows for their exits; a click opens "
                                  "an area"),
                  .Run = [this](ActionContext &) { ShowLevelMap(); }});
    // clang-format on
}

void ExitNavigator::ReadSettings(const UserSettings &settings)
{
    // Only the labels option is kept in the settings.
    m_showLabels = settings.ExitLabels;
}

void ExitNavigator::WriteSettings(UserSettings &settings) const
{
    settings.ExitLabels = m_showLabels;
}

QPoint ExitNavigator::ExitCellOf(const AreaExit &exit) const
{
    const Editor &editor = m_context.GetEditor();
    const EditorState &state = editor.State();
    // An enemy exit is placed at the top-left of its enemy's cells, with enemies numbered from 1
    // to EnemyCount. Any other exit, or an enemy index out of range, uses the exit's own page,
    // column and row.
    if (exit.IsEnemy && exit.Index >= 1 && exit.Index <= state.Document.EnemyCount())
        return ItemCells(state, state.View, editor.Tables().Properties, kEnemyTarget, exit.Index).topLeft();
    return AreaCell(state.Document.IsVertical != 0, exit.Page, exit.Column, exit.Row);
}

int ExitNavigator::ExitAt(QPoint cell) const
{
    const ImageLinks *links = Links();
    if (!links)
        return -1;
    const auto &exits =
        links->Areas[std::size_t(m_context.GetEditor().State().Index)].Exits;
    // The first matching exit wins.
    for (std::size_t i = 0; i < exits.size(); ++i) {
        // The player stands in an exit: its cell and the one under it.
        const QPoint at = ExitCellOf(exits[i]);
        // An exit at (37, 3) is hit by the pointer on (37, 3) or (37, 4).
        if (cell == at || cell == at + QPoint(0, 1))
            return int(i);
    }
    return -1;
}

int ExitNavigator::SelectedExit() const
{
    const ImageLinks *links = Links();
    const EditorState &state = m_context.GetEditor().State();
    if (!links)
        return -1;
    const auto &exits = links->Areas[std::size_t(state.Index)].Exits;
    const AreaDocument &doc = state.Document;
    for (std::size_t i = 0; i < exits.size(); ++i) {
        const AreaExit &exit = exits[i];
        // In enemy mode an exit matches by enemy index alone.
        if (state.View.EditTarget == kEnemyTarget) {
            if (exit.IsEnemy && exit.Index == state.View.SelectedEnemy)
                return int(i);
            continue;
        }
        const int n = state.View.SelectedObject;
        // In object mode only non-enemy exits match, and the selected object must be between 1 and
        // ObjectCount.
        if (exit.IsEnemy || n < 1 || n > doc.ObjectCount())
            continue;
        // The links number the records as a save writes them: the object is found by its place.
        const AreaObject &o = doc.Objects[std::size_t(n)];
        // Only the type's low byte is compared, and special objects never match an exit.
        if (!o.IsSpecial && (o.Type & 255) == exit.Type && QPoint(o.X, o.Y) == ExitCellOf(exit))
            return int(i);
    }
    return -1;
}

void ExitNavigator::Refresh(std::optional<QPoint> pointerCell)
{
    Editor &editor = m_context.GetEditor();
    // Without a view nothing is updated, not even the last pointer.
    if (!m_view)
        return;
    // With nothing loaded, the marks and the status are cleared.
    if (!editor.IsStarted()) {
        m_view->SetExitMarks({});
        m_status->clear();
        return;
    }
    const EditorState &state = editor.State();
    m_lastPointer = pointerCell;
    // A drag changes the document at every move of the mouse: the exits follow once it rests.
    const bool dragging = (QGuiApplication::mouseButtons() & Qt::LeftButton) && m_cache.Links() &&
                          m_cache.Area() == state.Index;
    if (dragging)
        m_settle->start();
    const ImageLinks *links = dragging ? m_cache.Links()
                                       : m_cache.Update(state.Rom, editor.ReadFingerprint(),
                                                        state.Index, state.Document);
    // The arrival mark belongs to one area and is dropped once another is shown.
    if (m_arrivalArea != state.Index)
        m_arrival.reset();
    m_view->SetArrivalCell(m_arrival);
    if (!links) {
        m_view->SetExitMarks({});
        m_status->clear();
        // The tooltip carries the cache's reason why there are no links.
        m_status->setToolTip(m_cache.Reason());
        m_destinationButton->setVisible(false);
        return;
    }
    const AreaLinks &area = links->Areas[std::size_t(state.Index)];
    const int hovered = pointerCell ? ExitAt(*pointerCell) : -1;
    const int selected = SelectedExit();
    const ViewOptions &options = state.View.Options;
    // Marks need both the labels option and overlays turned on; warnings are gathered either way.
    const bool marked = m_showLabels && options.ShowOverlays;
    QList<ExitMark> marks;
    QStringList warnings;
    QStringList focusWarnings;
    for (std::size_t i = 0; i < area.Exits.size(); ++i) {
        const AreaExit &exit = area.Exits[i];
        // The focused exit is the hovered one, or the selected one when nothing is hovered.
        const bool focused = int(i) == hovered || (hovered < 0 && int(i) == selected);
        for (const ExitWarning &w : exit.Warnings) {
            const QString text =
                tr("%1 on page %2: %3").arg(ExitKindName(exit.Kind)).arg(exit.Page).arg(w.Text);
            warnings << text;
            if (focused)
                focusWarnings << text;
        }
        if (marked)
            marks.append({QRect(ExitCellOf(exit), QSize(1, 1)),
                          ExitLabel(state.Rom.WorldStarts, exit), !exit.Warnings.empty(),
                          int(i) == hovered || int(i) == selected});
    }
    m_view->SetExitMarks(marks);
    // The warnings of the exit pointed at (or selected) first; the others are counted.
    if (!focusWarnings.isEmpty())
        m_status->setText(focusWarnings.join(QStringLiteral("; ")));
    else if (!warnings.isEmpty())
        m_status->setText(
            tr("%n exit warning(s): %1", nullptr, int(warnings.size())).arg(warnings.first()));
    else
        m_status->clear();
    // The tooltip lists every warning, one per line.
    m_status->setToolTip(warnings.join(QLatin1Char('\n')));
    // The button needs the same page slot that ChooseDestination asks for.
    m_destinationButton->setVisible(selected >= 0 &&
                                    area.Exits[std::size_t(selected)].SlotPage >= 0);
}

JumpPlace ExitNavigator::Here() const
{
    const EditorState &state = m_context.GetEditor().State();
    // The scroll and area are always recorded; the arrival only when it belongs to this area.
    JumpPlace place{state.Index, QPoint(state.View.ScrollX, state.View.ScrollY), {}};
    if (m_arrivalArea == place.Area)
        place.Arrival = m_arrival;
    return place;
}

bool ExitNavigator::GoTo(const JumpPlace &place)
{
    Editor &editor = m_context.GetEditor();
    if (editor.State().Index != place.Area) {
        // As any change of area: unsaved changes are asked about, or kept with the area's history.
        m_context.ChangeArea(place.Area);
        if (editor.State().Index != place.Area)
            return false;
    }
    // The arrival is stored even without a view, so a later Refresh can mark it.
    m_arrivalArea = place.Area;
    m_arrival = place.Arrival;
    if (m_view) {
        m_view->SetArrivalCell(m_arrival);
        m_view->ScrollToCell(place.Scroll);
    }
    return true;
}

bool ExitNavigator::Follow(int exitIndex)
{
    const ImageLinks *links = Links();
    Editor &editor = m_context.GetEditor();
    if (!links || exitIndex < 0) {
        m_context.ShowStatusNote(tr("Select an exit first: a door, a jar, a vine..."),
                                 kNoteMilliseconds);
        return false;
    }
    const AreaExit exit =
        links->Areas[std::size_t(editor.State().Index)].Exits[std::size_t(exitIndex)];
    if (!exit.HasDestination()) {
        m_context.ShowStatusNote(tr("The exit leads nowhere known: %1").arg(exit.Reason),
                                 kNoteMilliseconds);
        return false;
    }
    // The destination area's orientation decides how page and cell are turned into area cells.
    const bool vertical = links->Areas[std::size_t(exit.ToArea)].Vertical;
    // A negative ToPage is treated as page 0.
    const int page = std::max(0, exit.ToPage);
    // Without an arrival, the view scrolls to the top-left of the destination page.
    JumpPlace to{exit.ToArea, AreaCell(vertical, page, 0, 0), std::nullopt};
    if (exit.Arrival) {
        const QPoint cell = AreaCell(vertical, page, exit.Arrival->Column, exit.Arrival->Row);
        to.Arrival = cell;
        // The arrival in the middle of the view, as far as the area's ends allow.
        const QRect visible = m_view ? m_view->VisibleCells() : QRect(0, 0, 16, 15);
        // An arrival at (40, 5) in a 16 by 15 view scrolls to (32, 0): 5 - 7 is clamped to 0.
        to.Scroll = QPoint(std::max(0, cell.x() - visible.width() / 2),
                           std::max(0, cell.y() - visible.height() / 2));
    }
    // Taken before GoTo, which changes the area.
    const JumpPlace from = Here();
    if (!GoTo(to))
        return false;
    // A jump from where the history stands replaces what lay ahead of it, as in a browser.
    if (m_current >= 0 && m_history[std::size_t(m_current)].Area == from.Area) {
        m_history[std::size_t(m_current)] = from;
    } else {
        if (m_current >= 0)
            m_history.resize(std::size_t(m_current) + 1);
        m_history.push_back(from);
        m_current = int(m_history.size()) - 1;
    }
    // Whatever lay ahead of the current entry is dropped before the destination is added. With
    // history [A, B] at A, following to C gives [A, C].
    m_history.resize(std::size_t(m_current) + 1);
    m_history.push_back(to);
    ++m_current;
    return true;
}

bool ExitNavigator::FollowAt(QPoint cell)
{
    const int exit = ExitAt(cell);
    return exit >= 0 && Follow(exit);
}

bool ExitNavigator::Back()
{
    if (!CanGoBack()) {
        m_context.ShowStatusNote(tr("No area to go back to."), kNoteMilliseconds);
        return false;
    }
    const JumpPlace here = Here();
    // The current entry takes the present scroll and arrival, but only if the view is still in its
    // area. Forward then comes back to where the user left.
    if (here.Area == m_history[std::size_t(m_current)].Area)
        m_history[std::size_t(m_current)] = here;
    if (!GoTo(m_history[std::size_t(m_current) - 1]))
        return false;
    // The index moves only after GoTo succeeds, so a refused change of area leaves the history as
    // it was.
    --m_current;
    return true;
}

bool ExitNavigator::Forward()
{
    if (!CanGoForward()) {
        m_context.ShowStatusNote(tr("No area to go forward to."), kNoteMilliseconds);
        return false;
    }
    const JumpPlace here = Here();
    if (here.Area == m_history[std::size_t(m_current)].Area)
        m_history[std::size_t(m_current)] = here;
    if (!GoTo(m_history[std::size_t(m_current) + 1]))
        return false;
    ++m_current;
    return true;
}

void ExitNavigator::ChooseDestination(int exitIndex)
{
    Editor &editor = m_context.GetEditor();
    const ImageLinks *links = Links();
    const QString caption = tr("Can't change the destination!");
    // Without links the message gives the cache's reason; without an exit it asks for one to be
    // selected.
    if (!links || exitIndex < 0) {
        m_context.Prompts().ShowMessage(m_context.Parent(), caption,
                                        links ? tr("Select an exit first: a door, a jar, a vine...")
                                              : m_cache.Reason(),
                                        MessageKind::Information);
        return;
    }
    const EditorState &state = editor.State();
    const AreaExit exit =
        links->Areas[std::size_t(state.Index)].Exits[std::size_t(exitIndex)];
    // An exit that has no page slot cannot be pointed elsewhere.
    if (exit.SlotPage < 0) {
        m_context.Prompts().ShowMessage(
            m_context.Parent(), caption,
            tr("A %1 reads no page pointer: %2").arg(ExitKindName(exit.Kind), exit.Reason),
            MessageKind::Information);
        return;
    }
    std::optional<Destination> current;
    // An exit without a known page opens the dialog with nothing chosen.
    if (exit.HasDestination() && exit.ToPage >= 0)
        current = Destination{exit.ToArea, exit.ToPage};
    // The shared pointer keeps the pictures alive while the dialog uses them.
    const std::shared_ptr<AreaThumbnails> pictures = Pictures();
    // The exit's column is passed so the dialog can name the mirrored column for the partner door.
    DestinationDialog dialog(state.Rom.WorldStarts, *links, *pictures, current, exit.Column,
                             m_context.Parent());
    if (m_context.Prompts().RunDialog(dialog) != QDialog::Accepted)
        return;
    if (const std::optional<Destination> chosen = dialog.Chosen())
        WriteDestination(exitIndex, *chosen);
}

bool ExitNavigator::WriteDestination(int exitIndex, const Destination &to)
{
    Editor &editor = m_context.GetEditor();
    const LinkTables *tables = m_cache.Tables();
    // Without the cache's link tables nothing is written and no message is shown.
    if (!tables)
        return false;
    const int area = editor.State().Index;
    const QString name =
        tr("Point exit to area %1, page %2").arg(AreaNumberText(to.Area)).arg(to.Page);
    const bool written = AddOrOfferRoom(m_context, m_context.Parent(), name, false,
                                        [tables = *tables, area, exitIndex, to](EditorState &s) {
                                            const AreaDocument before = s.Document;
                                            const Outcome done = SetExitDestination(
                                                s.Document, tables, area, exitIndex, to);
                                            if (done)
                                                FollowSelection(before, s.Document, s.View);
                                            return done;
                                        });
    if (!written)
        return false;
    // The partner door is the designer's to place: the warning says where it belongs.
    Refresh(std::nullopt);
    if (const ImageLinks *links = Links()) {
        const auto &exits = links->Areas[std::size_t(area)].Exits;
        // The index is checked because the exit list was rebuilt and may be shorter.
        if (exitIndex < int(exits.size()) &&
            exits[std::size_t(exitIndex)].HasWarning(ExitWarningKind::NoPartnerDoor))
            m_context.ShowStatusNote(
                tr("No door stands in column %1 of page %2 of area %3: put the partner door "
                   "there, or the player falls in from the top.")
                    .arg(15 - exits[std::size_t(exitIndex)].Column)
                    .arg(to.Page)
                    .arg(AreaNumberText(to.Area)),
                2 * kNoteMilliseconds);
    }
    return true;
}

std::shared_ptr<AreaThumbnails> ExitNavigator::Pictures()
{
    // The pictures are read from the file once for each state of it.
    const Editor &editor = m_context.GetEditor();
    // Rebuilt whenever the editor's read fingerprint differs from the one the pictures were made
    // from.
    if (!m_pictures || m_picturesOf != editor.ReadFingerprint()) {
        m_pictures = std::make_shared<AreaThumbnails>(editor.State().Rom, m_cache.Image());
        m_picturesOf = editor.ReadFingerprint();
    }
    return m_pictures;
}

LevelMapWindow *ExitNavigator::LevelMap() const
{
    return m_map;
}

void ExitNavigator::ShowLevelMap()
{
    const ImageLinks *links = Links();
    if (!links) {
        m_context.Prompts().ShowMessage(m_context.Parent(), tr("Level map"), m_cache.Reason(),
                                        MessageKind::Information);
        return;
    }
    const EditorState &state = m_context.GetEditor().State();
    // Area index 23 gives level 2.
    const int level = state.Index / 10;
    if (m_map) {
        // Open already: it shows the exits as they are now.
        m_map->SetLinks(*links);
        m_map->LevelBox()->setCurrentIndex(level);
        m_map->raise();
        return;
    }
    m_map =
        new LevelMapWindow(*links, state.Rom.WorldStarts, Pictures(), level, m_context.Parent());
    // The window deletes itself when closed.
    m_map->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_map, &LevelMapWindow::AreaChosen, this, [this](int area) {
        // Choosing the area already open does nothing.
        if (area != m_context.GetEditor().State().Index)
            m_context.ChangeArea(area);
    });
    m_map->show();
}

void ExitNavigator::AddToMenu(QMenu &menu)
{
    const int exit = SelectedExit();
    const ImageLinks *links = Links();
    const AreaExit *selected =
        links && exit >= 0
            ? &links->Areas[std::size_t(m_context.GetEditor().State().Index)]
                   .Exits[std::size_t(exit)]
            : nullptr;
    menu.addSeparator();
    QAction *follow = menu.addAction(tr("&Follow exit"));
    // Follow needs a destination, and Destination needs a page slot, as in the other entry points.
    follow->setEnabled(selected && selected->HasDestination());
    // The exit index is captured when the menu is built, and the connection lasts only as long as
    // the menu.
    connect(follow, &QAction::triggered, &menu, [this, exit] { Follow(exit); });
    QAction *destination = menu.addAction(tr("Destination..."));
    destination->setObjectName(QStringLiteral("DestinationEntry"));
    destination->setEnabled(selected && selected->SlotPage >= 0);
    connect(destination, &QAction::triggered, &menu, [this, exit] { ChooseDestination(exit); });
}

}  // namespace reshaper
