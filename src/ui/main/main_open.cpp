// Opening another image while the window is open: "Open ROM...", "Recent files" and a file
// dropped on the window. All of them go the way of the start (Editor::StartUp).

#include "core/settings/recent_files.h"
#include "ui/common/rom_path_dialog.h"
#include "ui/common/user_prompts.h"
#include "ui/main/main_window.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace reshaper {

namespace {

/** The first local file among the dropped URLs; empty when there is none (text, web links). */
QString DroppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

/** "&1 /roms/game.nes": the number is the entry's accelerator; an ampersand of the path is text. */
QString RecentEntryText(int i, const QString &path)
{
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(i + 1).arg(shown);
}

}  // namespace

void MainWindow::RegisterOpenActions()
{
    // clang-format off
    m_registry.Add({.Id = QStringLiteral("open-rom"), .Caption = tr("Ope&n ROM..."),
                    .Shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
                    .Place = {Menu::Levels, 1, 1, {}},
                    .StatusTip = tr("Open another image of the game"),
                    .NeedsImage = false,
                    .Run = [this](ActionContext &) { OpenRomFromChooser(); }});
    // A submenu whose entries are made when it opens, so that they show the files as they are.
    m_registry.Add({.Id = QStringLiteral("recent-files"), .Caption = tr("Recent &files"),
                    .Place = {Menu::Levels, 1, 2, {}},
                    .NeedsImage = false,
                    .Make = [this](ActionContext &, QObject *) {
                        m_recentMenu = new QMenu(tr("Recent &files"), this);
                        connect(m_recentMenu, &QMenu::aboutToShow, this,
                                &MainWindow::FillRecentMenu);
                        return m_recentMenu->menuAction();
                    }});
    // clang-format on
}

bool MainWindow::OpenRom(const QString &path)
{
    // A file that is no image of the game is told before anything is asked; nothing changes.
    if (Outcome checked = Editor::CheckRomImage(path); !checked) {
        m_prompts.ShowMessage(this, tr("Can't open ROM image!"), checked.Message,
                              MessageKind::Warning);
        return false;
    }
    if (!ConfirmDropChanges())
        return false;
    return StartImage(path);
}

void MainWindow::OpenRomFromChooser()
{
    const QString current = m_editor.State().Rom.RomPath;
    const QString folder =
        current.isEmpty() ? QDir::currentPath() : QFileInfo(current).absolutePath();
    const QString path =
        m_prompts.AskOpenFileName(this, tr("Open ROM image"), folder, RomImageFilter());
    if (!path.isEmpty())
        OpenRom(path);
}

void MainWindow::FillRecentMenu()
{
    m_recentMenu->clear();
    for (int i = 0; i < m_recentFiles.size(); ++i) {
        const QString path = m_recentFiles[i];
        QAction *entry = m_recentMenu->addAction(RecentEntryText(i, path));
        // A file moved away or deleted stays listed, greyed, until it is back or pushed out.
        const bool there = QFileInfo(path).isFile();
        entry->setEnabled(there);
        entry->setStatusTip(
            there ? QString() : tr("There is no file \"%1\".").arg(QDir::toNativeSeparators(path)));
        connect(entry, &QAction::triggered, this, [this, path] { OpenRom(path); });
    }
    if (m_recentFiles.isEmpty()) {
        m_recentMenu->addAction(tr("No recent files"))->setEnabled(false);
        return;
    }
    m_recentMenu->addSeparator();
    connect(m_recentMenu->addAction(tr("&Clear list")), &QAction::triggered, this,
            [this] { m_recentFiles.clear(); });
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Only a file is taken; text and web links are refused without a word.
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The question and the messages come once the drop has ended, so that the program the file
    // came from is not kept waiting for them.
    QMetaObject::invokeMethod(
        this, [this, path] { OpenRom(path); }, Qt::QueuedConnection);
}

}  // namespace reshaper
