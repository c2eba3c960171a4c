#pragma once

#include "core/area/data_sharing.h"
#include "core/settings/settings_file.h"
#include "ui/actions/action_context.h"
#include "ui/actions/window_action.h"
#include "ui/common/about_box.h"
#include "ui/editing/view_context_menu.h"
#include "view/editor/editor.h"

#include <QDateTime>
#include <QHash>
#include <QMainWindow>

#include <functional>
#include <optional>

class QAction;
class QDockWidget;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;

namespace reshaper {

class CellStatus;
class HeaderBitPanel;
class LevelViewWidget;
class PaletteDock;
class OverviewWidget;
class Splash;
class StatusPanel;
class UserPrompts;

/**
 * The main window: status panel and buttons, the level view and the header-bit panel, the
 * menus. It translates events into calls of the Editor and shows what they did; it sees every key
 * before its controls do. The menus are built from the entries each feature registers; the
 * features reach the window only through ActionContext.
 */
class MainWindow : public QMainWindow, public ActionContext {
    Q_OBJECT
public:
    /**
     * \a prompts answers the input box and the message boxes; \a initialRomPath (from the command
     * line) is offered by the first input box; \a settingsPath names the settings file.
     */
    MainWindow(UserPrompts &prompts, QString initialRomPath = {},
               QString settingsPath = SettingsFile::DefaultPath(), QWidget *parent = nullptr);
    ~MainWindow() override;

    /**
     * Asks for the ROM image and opens it; a wrong path is told and asked again. Returns false
     * when the program is to end: the box cancelled at the first start. Later (Reload) a cancelled
     * box changes nothing: the image, the area and its history stay as they are.
     */
    bool StartUp();
    /** Runs StartUp again with the current ROM path offered (unsaved changes asked about first). */
    void Reload();
    /**
     * Opens the image at \a path as the start does ("Open ROM...", "Recent files", a dropped
     * file): a file that is no image of the game is told and the open image stays; otherwise
     * unsaved changes are asked about first. Returns true when the image was opened.
     */
    bool OpenRom(const QString &path);
    /** The images opened last, newest first, as "Recent files" lists them. */
    const QStringList &RecentFiles() const { return m_recentFiles; }
    /** The "Recent files" submenu; its entries are made each time it opens. */
    QMenu *RecentFilesMenu() const { return m_recentMenu; }
    /** Writes the settings chosen in the "&INI file" menu; run once when the window closes. */
    void ShutDown();

    Editor &GetEditor() override { return m_editor; }
    /** The menu entry called \a id ("save", "move-level-data"); null when there is none. */
    QAction *Action(const QString &id) const { return m_actions.value(id); }
    const ActionRegistry &Actions() const { return m_registry; }
    /** Every key of the window, as the About box lists it. */
    QList<KeyHelp> KeyList() const;
    /** The palette of object and enemy pictures. */
    PaletteDock *Palette() const { return m_palette; }
    /** The area cell under \a widgetPosition of the level view; none outside the area. */
    std::optional<QPoint> ViewCellAt(QPointF widgetPosition) const;
    StatusPanel *Status() const { return m_status; }
    HeaderBitPanel *HeaderPanel() const { return m_header; }
    QPushButton *RefreshButton() const { return m_refreshButton; }
    QPushButton *SaveButton() const { return m_saveButton; }
    QPushButton *ReloadButton() const { return m_reloadButton; }
    /** Visible while the area has changes that were not saved. */
    QLabel *ChangedMark() const { return m_changedMark; }
    /** The level view: it fills the central area and scrolls over the whole area. */
    LevelViewWidget *ViewArea() const { return m_view; }
    /** The whole area, small, in a dock along the view. */
    OverviewWidget *Overview() const { return m_overview; }
    /** The status bar's note of the cell under the pointer and the free bytes. */
    CellStatus *PointerStatus() const { return m_cellStatus; }
    /** The status bar's texts: the area's name and number, and whom it shares its data with. */
    QLabel *AreaStatus() const { return m_areaStatus; }
    QLabel *SharingStatus() const { return m_sharingStatus; }

    // What the menu commands may use of the window.
    const DataSharing &CurrentSharing() override;
    UserPrompts &Prompts() override { return m_prompts; }
    QWidget *Parent() override { return this; }
    bool ConfirmDropChanges() override;
    void ChangeArea(int area) override;
    bool SaveCurrentArea() override;
    void ShowStatusNote(const QString &text, int milliseconds) override;

    /** Rewrites the status panel from the editor's state. */
    void RefreshStatusPanel();
    /** Repaints the header cells and the bit text. */
    void RefreshHeaderBitPanel();

Q_SIGNALS:
    /** An image was opened (at start-up or by Reload): entries that depend on its kind follow. */
    void RomOpened();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void CreateWidgets();
    void ConnectWidgets();
    /** Adds the window's own entries: reload, refresh, save, quit, the options, About. */
    void RegisterOwnActions();
    /** Adds "Open ROM..." and "Recent files". */
    void RegisterOpenActions();
    /** Runs the editor's start on \a path; a failure is told and changes nothing. */
    bool StartImage(const QString &path);
    void OpenRomFromChooser();
    /** Fills "Recent files" from the list, each entry enabled while its file is there. */
    void FillRecentMenu();
    void FlipSaveSettingMark(std::size_t i);
    /** Runs \a action's command, when the open image allows it. */
    void RunAction(const WindowAction &action);

    /** Runs the entry whose keys take \a key; false when none does. */
    bool HandleKey(const QKeyEvent &key);
    void ViewPressed(QPointF pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void ViewMoved(QPointF pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void ViewReleased(QPointF pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void HeaderCellClicked(int bit);
    void RefreshCurrentArea();
    void ChangeOptions(const std::function<void(ViewOptions &)> &change);
    void SetZoom(int zoom);
    /** Sizes the window to its content, within the screen's available room. */
    void FitToScreen();
    void ShowAboutBox();
    void ShowPointerCell();

    void ShowView();
    void RefreshAll();
    /** Puts the check entries' marks in step with what they show. */
    void SyncCheckMarks();
    /** Entries for cartridge images only follow the kind of image open. */
    void UpdateEntryStates();

    UserPrompts &m_prompts;
    QString m_initialRomPath;
    // Declared before the editor, which still reports changes while it goes.
    ActionRegistry m_registry;
    QHash<QString, QAction *> m_actions;
    Editor m_editor;
    StatusPanel *m_status = nullptr;
    LevelViewWidget *m_view = nullptr;
    HeaderBitPanel *m_header = nullptr;
    QPushButton *m_refreshButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_reloadButton = nullptr;
    QLabel *m_changedMark = nullptr;
    OverviewWidget *m_overview = nullptr;
    QDockWidget *m_overviewDock = nullptr;
    bool m_overviewVertical = false;
    CellStatus *m_cellStatus = nullptr;
    /** The area cell under the pointer, while it is over the view. */
    std::optional<QPoint> m_pointerCell;
    QLabel *m_areaStatus = nullptr;
    QLabel *m_lookStatus = nullptr;
    QLabel *m_sharingStatus = nullptr;
    Splash *m_splash = nullptr;
    QMenu *m_recentMenu = nullptr;
    /** Read from the settings file at the first start, kept here since each start reads it anew. */
    QStringList m_recentFiles;
    bool m_recentFilesRead = false;
    PaletteDock *m_palette = nullptr;
    bool m_shutDown = false;
    /** What CurrentSharing was computed from: the file as last seen, the area, the pointers. */
    struct SharingKey {
        QString Path;
        QDateTime Modified;
        qint64 Size = -1;
        int Area = -1;
        AreaAddressTable Addresses;
        bool operator==(const SharingKey &) const = default;
    };
    SharingKey m_sharingKey;
    /** What the palette has picked, for the view's right-click menu. */
    PalettePick m_palettePick;
    DataSharing m_sharing;
};

}  // namespace reshaper
