#include "ui/main/main_window.h"

#include "core/area/forms.h"
#include "core/editing/area_info.h"
#include "core/editing/selection.h"
#include "core/editing/status_text.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"
#include "core/settings/recent_files.h"
#include "ui/actions/image_writes.h"
#include "ui/actions/key_list.h"
#include "ui/backups/restore_commands.h"
#include "ui/common/user_prompts.h"
#include "ui/datatools/data_tool_commands.h"
#include "ui/datatools/make_room.h"
#include "ui/editing/cell_status.h"
#include "ui/editing/clipboard_commands.h"
#include "ui/editing/editing_commands.h"
#include "ui/editing/exit_navigator.h"
#include "ui/editing/header_bit_panel.h"
#include "ui/editing/level_view_widget.h"
#include "ui/editing/overview_widget.h"
#include "ui/editing/palette_dock.h"
#include "ui/editing/status_panel.h"
#include "ui/editing/view_key_actions.h"
#include "ui/gamedata/game_data_commands.h"
#include "ui/graphics/graphics_commands.h"
#include "ui/main/main_menus.h"
#include "ui/main/splash.h"
#include "ui/main/window_fit.h"
#include "ui/patches/patch_commands.h"
#include "ui/playtest/playtest_commands.h"
#include "view/gamelook/enemy_picture_box.h"
#include "view/render/game_steps.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDockWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace reshaper {

namespace {

/** Where the area's exits lead: the window's child that shows it and follows them. */
ExitNavigator &Exits(const QObject &window)
{
    return *window.findChild<ExitNavigator *>(QString(), Qt::FindDirectChildrenOnly);
}

/** The exits' marks follow the view, unless the window is going and took them already. */
void RefreshExits(const QObject &window, std::optional<QPoint> pointerCell)
{
    if (auto *exits = window.findChild<ExitNavigator *>(QString(), Qt::FindDirectChildrenOnly))
        exits->Refresh(pointerCell);
}

bool InsideDock(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<const QDockWidget *>(widget))
            return true;
    return false;
}

}  // namespace

MainWindow::MainWindow(UserPrompts &prompts, QString initialRomPath, QString settingsPath,
                       QWidget *parent)
    : QMainWindow(parent),
      m_prompts(prompts),
      m_initialRomPath(std::move(initialRomPath)),
      m_editor(std::move(settingsPath))
{
    // Each feature brings its own entries; the window adds its own and builds the menus.
    RegisterOwnActions();
    RegisterOpenActions();
    RegisterViewKeyActions(m_registry);
    RegisterEditingActions(m_registry);
    RegisterClipboardActions(m_registry);
    RegisterDataToolActions(m_registry);
    RegisterGameDataActions(m_registry);
    RegisterGraphicsActions(m_registry);
    RegisterPlaytestActions(m_registry);
    RegisterPatchActions(m_registry);
    RegisterRestoreActions(m_registry);
    (new ExitNavigator(*this, this))->RegisterActions(m_registry);
    CreateWidgets();
    ConnectWidgets();
    UpdateEntryStates();
    SyncCheckMarks();
    qApp->installEventFilter(this);
    FitToScreen();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

void MainWindow::CreateWidgets()
{
    setWindowTitle(QStringLiteral("VEXA Reshaper[*]"));
    m_actions = BuildMainMenus(menuBar(), m_registry, *this, this,
                               [this](const WindowAction &action) { RunAction(action); });

    m_status = new StatusPanel(this);
    m_refreshButton = new QPushButton(tr("Refresh"), this);
    m_saveButton = new QPushButton(tr("Save"), this);
    m_reloadButton = new QPushButton(tr("Reload"), this);
    for (QPushButton *button : {m_refreshButton, m_saveButton, m_reloadButton})
        button->setFocusPolicy(Qt::NoFocus);  // keys belong to the level view's commands
    m_changedMark = new QLabel(tr("Area changed, not saved"), this);
    m_changedMark->setObjectName(QStringLiteral("ChangedMark"));
    m_changedMark->setStyleSheet(QStringLiteral("color: rgb(192,0,0);"));
    m_changedMark->setVisible(false);
    m_view = new LevelViewWidget(this);
    m_view->SetEditor(&m_editor);
    Exits(*this).AttachView(m_view);
    m_header = new HeaderBitPanel(this);
    m_splash = new Splash(this);
    m_overview = new OverviewWidget(this);
    m_overview->SetPicture(&m_editor.Area().Image);
    m_overviewDock = new QDockWidget(tr("Overview"), this);
    m_overviewDock->setObjectName(QStringLiteral("OverviewDock"));
    m_overviewDock->setWidget(m_overview);
    m_overviewDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_overviewDock->setFocusPolicy(Qt::NoFocus);
    m_overview->setMaximumHeight(90);
    addDockWidget(Qt::TopDockWidgetArea, m_overviewDock);
    // The header cells sit under the view, so that the view gets the window's width.
    auto *headerDock = new QDockWidget(tr("Header"), this);
    headerDock->setObjectName(QStringLiteral("HeaderDock"));
    headerDock->setWidget(m_header);
    headerDock->setTitleBarWidget(new QWidget(headerDock));  // the panel has its own title
    headerDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    headerDock->setFocusPolicy(Qt::NoFocus);
    addDockWidget(Qt::BottomDockWidgetArea, headerDock);
    m_areaStatus = new QLabel(this);
    m_areaStatus->setObjectName(QStringLiteral("AreaStatus"));
    m_sharingStatus = new QLabel(this);
    m_sharingStatus->setObjectName(QStringLiteral("SharingStatus"));
    m_sharingStatus->setStyleSheet(QStringLiteral("color: rgb(192,0,0);"));
    statusBar()->addWidget(m_areaStatus);
    statusBar()->addWidget(m_sharingStatus, 1);
    statusBar()->addWidget(Exits(*this).StatusLabel(), 1);
    m_lookStatus = new QLabel(this);
    m_lookStatus->setObjectName(QStringLiteral("LookStatus"));
    statusBar()->addPermanentWidget(m_lookStatus);
    m_cellStatus = new CellStatus(this);
    statusBar()->addPermanentWidget(m_cellStatus);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_refreshButton);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_reloadButton);
    auto *left = new QVBoxLayout;
    left->addWidget(m_status);
    left->addWidget(Exits(*this).DestinationButton());
    left->addLayout(buttons);
    left->addWidget(m_changedMark);
    left->addStretch(1);
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->addLayout(left);
    layout->addWidget(m_view, 1);
    setCentralWidget(central);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);  // a ROM dropped on the window opens it

    m_palette = new PaletteDock(m_editor, m_prompts, this);
    m_palette->SetContext(this);
    addDockWidget(Qt::RightDockWidgetArea, m_palette);
    m_palette->AttachView(m_view->viewport(), [this](QPointF at) { return ViewCellAt(at); });
    // The right-click menu adds what the palette has picked.
    m_palettePick = [this] { return m_palette->CurrentChoice(); };
}

std::optional<QPoint> MainWindow::ViewCellAt(QPointF widgetPosition) const
{
    const QPoint cell = m_view->CellAt(widgetPosition);
    // Cells beyond the area's grid take nothing.
    const bool vertical = m_editor.Document().IsVertical != 0;
    const int columns = vertical ? kLastColumnOfPage + 1 : kLastPositionAlongArea + 1;
    const int rows = vertical ? kLastPositionAlongArea + 1 : kScreenRows;
    if (cell.x() < 0 || cell.y() < 0 || cell.x() >= columns || cell.y() >= rows)
        return std::nullopt;
    return cell;
}

void MainWindow::ConnectWidgets()
{
    connect(m_refreshButton, &QPushButton::clicked, this, &MainWindow::RefreshCurrentArea);
    connect(m_saveButton, &QPushButton::clicked, this, &MainWindow::SaveCurrentArea);
    connect(m_reloadButton, &QPushButton::clicked, this, &MainWindow::Reload);
    connect(m_view, &LevelViewWidget::Pressed, this, &MainWindow::ViewPressed);
    connect(m_view, &LevelViewWidget::Moved, this, &MainWindow::ViewMoved);
    connect(m_view, &LevelViewWidget::Released, this, &MainWindow::ViewReleased);
    // Every change of the area, the view or the history reaches the window through this signal.
    connect(&m_editor, &Editor::Changed, this, &MainWindow::RefreshAll);
    connect(&m_editor, &Editor::StatusNote, this,
            [this](const QString &text) { ShowStatusNote(text, 5000); });
    connect(m_view, &LevelViewWidget::ZoomRequested, this, &MainWindow::SetZoom);
    connect(m_view, &LevelViewWidget::PointerCell, this, [this](std::optional<QPoint> cell) {
        m_pointerCell = cell;
        if (!cell)
            m_editor.PointerLeft();  // off the view, a paste goes one cell right of the originals
        ShowPointerCell();
        RefreshExits(*this, m_pointerCell);
    });
    ExitNavigator &exits = Exits(*this);
    connect(m_view, &LevelViewWidget::DoubleClicked, &exits, &ExitNavigator::FollowAt);
    connect(m_view, &LevelViewWidget::HistoryButton, &exits,
            [&exits](bool forward) { forward ? exits.Forward() : exits.Back(); });
    connect(m_view, &LevelViewWidget::ViewMoved, this,
            [this] { m_overview->SetVisibleCells(m_view->VisibleCells()); });
    connect(m_overview, &OverviewWidget::CentreRequested, this, [this](QPoint cell) {
        const QRect visible = m_view->VisibleCells();
        m_view->ScrollToCell(cell - QPoint(visible.width() / 2, visible.height() / 2));
    });
    connect(m_header, &HeaderBitPanel::CellClicked, this, &MainWindow::HeaderCellClicked);
}

void MainWindow::RunAction(const WindowAction &action)
{
    const bool allowed = (!action.NeedsImage || m_editor.IsStarted()) &&
                         (!action.CartridgeOnly || m_editor.RomTablesWritable());
    if (allowed && action.Run)
        action.Run(*this);
    // A check entry's mark was flipped by the click; it shows what the command made of it.
    SyncCheckMarks();
}

bool MainWindow::StartUp()
{
    const bool firstStart = !m_editor.IsStarted();
    // A file named on the command line opens at once; the box asks only when it can't be opened,
    // with that name offered.
    if (firstStart && !m_initialRomPath.isEmpty() && StartImage(m_initialRomPath))
        return true;
    QString offered = firstStart && !m_initialRomPath.isEmpty() ? m_initialRomPath
                                                                : m_editor.DefaultRomPathText();
    for (;;) {
        const QString path = m_prompts.AskRomPath(this, offered);
        if (path.trimmed().isEmpty()) {
            if (!firstStart)
                return true;  // cancelled: the open image stays, with its area and history
            std::fputs("reshaper: no ROM image given; ending.\n", stderr);
            return false;
        }
        // A wrong path of any kind (missing, empty, not an image of the game) is told and asked
        // again; only a cancelled box ends the first start. The image is read once.
        if (StartImage(path))
            return true;
        offered = path;
    }
}

bool MainWindow::StartImage(const QString &path)
{
    m_splash->ShowNow();
    const Outcome started = m_editor.StartUp(path);
    m_splash->close();
    if (!started) {
        m_prompts.ShowMessage(this, tr("Can't open ROM image!"), started.Message,
                              MessageKind::Warning);
        return false;  // the image open before stays open, as it was
    }
    // Each start reads the settings file anew; the list of this run is kept here.
    if (!m_recentFilesRead)
        m_recentFiles = m_editor.Settings().RecentFiles;
    m_recentFilesRead = true;
    m_recentFiles = WithRecentFile(m_recentFiles, path);
    Exits(*this).ReadSettings(m_editor.Settings());
    UpdateEntryStates();
    RefreshAll();
    Q_EMIT RomOpened();
    return true;
}

void MainWindow::Reload()
{
    if (!ConfirmDropChanges())
        return;
    StartUp();
}

void MainWindow::ShutDown()
{
    if (m_shutDown || !m_editor.IsStarted())
        return;
    m_shutDown = true;
    m_editor.Settings().RecentFiles = m_recentFiles;
    Exits(*this).WriteSettings(m_editor.Settings());
    const Outcome written = m_editor.ShutDown();
    if (written)
        return;
    // A read-only settings file, or another user's, is left as it is; the user learns why.
    if (!isVisible())  // no window to hold the box: the terminal hears of it too
        std::fprintf(stderr, "reshaper: %s\n", qUtf8Printable(written.Message));
    m_prompts.ShowMessage(this, tr("Can't write settings!"), written.Message, MessageKind::Warning);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_shutDown && !ConfirmDropChanges()) {
        event->ignore();
        return;
    }
    ShutDown();
    m_splash->close();
    event->accept();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Off the view, a paste goes one cell right of the originals.
    if (watched == m_view && event->type() == QEvent::Leave)
        m_editor.PointerLeft();
    // Every key pressed in this window reaches the editing commands before its controls.
    if (event->type() != QEvent::KeyPress || !m_editor.IsStarted() || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    // The menu bar keeps its own arrow keys while the user walks through the menus, and the
    // docks (the palette's filter box) their typing.
    if (static_cast<QWidget *>(watched)->window() != this || qobject_cast<QMenuBar *>(watched) ||
        InsideDock(static_cast<QWidget *>(watched)))
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    return HandleKey(*key);
}

bool MainWindow::HandleKey(const QKeyEvent &key)
{
    const WindowAction *entry = FindKeyEntry(m_registry, key.keyCombination());
    if (!entry)
        return false;
    const bool allowed = (!entry->NeedsImage || m_editor.IsStarted()) &&
                         (!entry->CartridgeOnly || m_editor.RomTablesWritable());
    if (allowed) {
        if (entry->RunKey)
            entry->RunKey(*this, {key.modifiers(), key.isAutoRepeat()});
        else if (entry->Run)
            entry->Run(*this);
    }
    SyncCheckMarks();
    return true;
}

void MainWindow::ViewPressed(QPointF pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (!m_editor.IsStarted())
        return;
    if (button != Qt::RightButton) {
        m_editor.MousePress(pixel, modifiers);
        return;
    }
    // A right click selects what lies there (unless it is selected already) and offers the menu.
    m_editor.ContextPress(pixel);
    const std::optional<QPoint> cell = m_editor.PointerCell();
    QMenu *menu = MakeViewContextMenu(*this, cell.value_or(QPoint()), m_palettePick, this);
    Exits(*this).AddToMenu(*menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
}

void MainWindow::ViewMoved(QPointF pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    if (!m_editor.IsStarted())
        return;
    m_editor.MouseMove(pixel, buttons, modifiers);
}

void MainWindow::ViewReleased(QPointF, Qt::MouseButton, Qt::KeyboardModifiers modifiers)
{
    if (!m_editor.IsStarted())
        return;
    m_editor.MouseRelease(modifiers);
}

void MainWindow::HeaderCellClicked(int bit)
{
    if (!m_editor.IsStarted())
        return;
    m_editor.FlipHeaderBit(bit);
}

void MainWindow::ChangeArea(int area)
{
    if (!ConfirmDropChanges())
        return;
    if (Outcome loaded = m_editor.GoToArea(area); !loaded)
        m_prompts.ShowMessage(this, tr("Can't load area!"), loaded.Message, MessageKind::Warning);
}

bool MainWindow::SaveCurrentArea()
{
    if (!m_editor.IsStarted())
        return false;
    // A save refused for want of room may make room once, then saves again.
    for (bool offered = false;; offered = true) {
        const std::optional<WriteResult> saved = WriteIntoImage(
            *this, [this](const ImageWriteOptions &options) { return m_editor.Save(options); });
        if (!saved)
            return false;  // the user chose not to write
        if (saved->Ok())
            return true;
        const QString caption = tr("Can't save area!");
        if (offered) {
            m_prompts.ShowMessage(this, caption, saved->Message, MessageKind::Information);
            return false;
        }
        if (!OfferMakeRoom(*this, this, caption, saved->Message, MessageKind::Information))
            return false;
    }
}

void MainWindow::RefreshCurrentArea()
{
    if (!m_editor.IsStarted())
        return;
    m_editor.Refresh();
}

bool MainWindow::ConfirmDropChanges()
{
    if (!m_editor.HasUnsavedChanges())
        return true;
    switch (m_prompts.AskSaveChanges(this)) {
    case SaveChangesAnswer::Save: return SaveCurrentArea();
    case SaveChangesAnswer::Discard: return true;
    case SaveChangesAnswer::Cancel: return false;
    }
    return false;
}

void MainWindow::ChangeOptions(const std::function<void(ViewOptions &)> &change)
{
    if (!m_editor.IsStarted())
        return;
    ViewOptions options = m_editor.State().View.Options;
    change(options);
    // Every option command redraws at once, so the view never shows a stale setting.
    m_editor.SetOptions(options);
}

void MainWindow::SetZoom(int zoom)
{
    m_view->SetZoom(zoom);
    SyncCheckMarks();
}

void MainWindow::FitToScreen()
{
    // The view fills whatever room the window has: the window takes most of the screen.
    const QScreen *screen = this->screen();
    if (!screen || isMaximized() || isFullScreen())
        return;
    const QRect available = screen->availableGeometry();
    // Room for the window manager's frame, which is not known before the window is shown.
    resize((available.size() - QSize(32, 64)).boundedTo(QSize(1600, 1000)));
    move(available.topLeft());
}

void MainWindow::ShowAboutBox()
{
    m_prompts.ShowAboutBox(this, KeyList());
}

QList<KeyHelp> MainWindow::KeyList() const
{
    return WindowKeyList(m_registry) + LevelViewWidget::MouseHelp();
}

void MainWindow::ShowStatusNote(const QString &text, int milliseconds)
{
    statusBar()->showMessage(text, milliseconds);
}

void MainWindow::ShowView()
{
    // The caption names the file and the area, the status bar the area, and it warns when other
    // areas read its data.
    const QString area = AreaTitle(m_editor.State().Index);
    setWindowTitle(QFileInfo(m_editor.State().Rom.RomPath).fileName() + QStringLiteral(" - ") +
                   area + QStringLiteral("[*]"));
    m_areaStatus->setText(area);
    m_sharingStatus->setText(SharingNote(CurrentSharing()));
    m_lookStatus->setText(m_editor.GameLookNote());
    const bool changed = m_editor.HasUnsavedChanges();
    setWindowModified(changed);
    m_changedMark->setVisible(changed);
    const EditorState &state = m_editor.State();
    m_view->SetSelectionCells(ObjectFrameCells(state, m_editor.Tables()));
    // In the game look an enemy's frame follows its picture as drawn.
    QList<QRect> enemyPictures;
    if (ActiveGameLook(state, state.View, m_editor.Sheets()) && m_editor.View().DrawnInGameLook &&
        state.View.Options.ShowOverlays && state.View.Options.ShowEnemies)
        for (int index : SelectedItems(state, state.View, kEnemyTarget))
            if (index >= 1 && index <= state.Document.EnemyCount())
                enemyPictures.append(
                    EnemyPictureAreaBox(state, state.View, m_editor.Sheets(), index));
    m_view->SetEnemySelectionPixels(enemyPictures);
    m_view->SetEnemySelectionCells(
        enemyPictures.isEmpty() ? EnemyFrameCells(state, m_editor.Tables()) : QList<QRect>());
    m_view->SetRubberBand(m_editor.RubberBand());
    m_view->SyncWithState();
    RefreshExits(*this, m_pointerCell);
    // The overview lies along the area: above the view, or beside it for a vertical area.
    const bool vertical = state.Document.IsVertical != 0;
    if (vertical != m_overviewVertical) {
        m_overviewVertical = vertical;
        m_overview->setMaximumSize(vertical ? QSize(120, QWIDGETSIZE_MAX)
                                            : QSize(QWIDGETSIZE_MAX, 90));
        addDockWidget(vertical ? Qt::RightDockWidgetArea : Qt::TopDockWidgetArea, m_overviewDock);
    }
    // The overview shows every page: they are drawn once the view's own paint is done.
    QTimer::singleShot(0, this, [this] {
        if (!m_editor.IsStarted())
            return;
        m_editor.Area();
        m_overview->update();
    });
    ShowPointerCell();
}

void MainWindow::ShowPointerCell()
{
    if (!m_editor.IsStarted()) {
        m_cellStatus->clear();
        return;
    }
    m_cellStatus->Show(m_editor.State(), m_editor.Tables().Properties, m_editor.Names(),
                       m_pointerCell);
}

const DataSharing &MainWindow::CurrentSharing()
{
    const EditorState &s = m_editor.State();
    const QFileInfo file(s.Rom.RomPath);
    SharingKey key{s.Rom.RomPath, file.lastModified(), file.size(), s.Index, s.Rom.Addresses};
    if (key == m_sharingKey)
        return m_sharing;
    // Worked out again only when the file, the area or the pointers changed.
    m_sharingKey = std::move(key);
    m_sharing = {};
    RomFile rom;
    if (m_editor.IsStarted() && rom.Open(s.Rom.RomPath))
        m_sharing = FindDataSharing(rom, s.Rom.Addresses, s.Index, s.Rom.Variant);
    return m_sharing;
}

void MainWindow::RefreshStatusPanel()
{
    m_status->Show(MakeStatusTexts(m_editor.State(), m_editor.State().View,
                                   m_editor.Tables().Properties, m_editor.Names()));
}

void MainWindow::RefreshHeaderBitPanel()
{
    m_header->Show(m_editor.State().Document.HeaderBits);
}

void MainWindow::RefreshAll()
{
    ShowView();
    RefreshHeaderBitPanel();
    RefreshStatusPanel();
    SyncCheckMarks();
}

void MainWindow::SyncCheckMarks()
{
    for (const WindowAction &action : m_registry.Actions())
        if (action.Checked)
            m_actions.value(action.Id)->setChecked(action.Checked(*this));
}

void MainWindow::UpdateEntryStates()
{
    // One rule for every entry that needs a cartridge image: off otherwise, and the status tip
    // says why.
    const bool cartridge = m_editor.RomTablesWritable();
    for (const WindowAction &action : m_registry.Actions()) {
        if (!action.CartridgeOnly)
            continue;
        QAction *entry = m_actions.value(action.Id);
        entry->setEnabled(cartridge);
        entry->setStatusTip(cartridge ? action.StatusTip : CartridgeOnlyReason());
    }
}

}  // namespace reshaper
