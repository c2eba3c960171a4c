#pragma once

#include "core/backups/restore_points.h"
#include "core/common/outcome.h"
#include "core/editing/edit_commands.h"
#include "core/editing/mouse_commands.h"
#include "core/editing/name_tables.h"
#include "core/ops/image_write.h"
#include "core/settings/settings_file.h"
#include "view/editor/editor_state.h"
#include "core/settings/user_settings.h"
#include "view/render/area_picture.h"
#include "view/render/level_view.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QUndoGroup>

#include <QList>
#include <QRect>

#include <functional>
#include <map>
#include <optional>

class QUndoStack;

namespace reshaper {

/** What an undo step restores besides the document: the selection it was made with. */
struct AreaSnapshot {
    AreaDocument Document;
    int SelectedObject = 0;
    int SelectedEnemy = 0;
    int EditTarget = 0;
    /** The rest of each mode's selection (see core/editing/selection.h). */
    std::vector<int> SelectedObjects;
    std::vector<int> SelectedEnemies;
};

/** Which undo steps may merge into one: the moves of one drag, or one held key's repeats. */
struct MergeKey {
    enum class Kind { None, Drag, KeyRepeat };
    Kind Of = Kind::None;
    /** The drag's serial number, or the command. */
    quint64 Serial = 0;
    /** The key's target (0 objects, 1 enemies) and the item's index. */
    int Target = 0;
    int Index = 0;
    /** The key event repeats a held key. */
    bool AutoRepeat = false;
};

/**
 * The editor without its window: owns the editor state, the tile sheets, the built-in tables,
 * the level view's picture, the mouse's grab offset and an undo history per area. Every change
 * to the area goes through Edit(): a snapshot, a core edit, one command on the area's undo stack
 * and one Changed() signal that the window and its panels follow. Selecting, scrolling and
 * redrawing never change the document.
 */
class Editor : public QObject {
    Q_OBJECT
public:
    explicit Editor(QString settingsPath = SettingsFile::DefaultPath(), QObject *parent = nullptr);
    ~Editor() override;

    EditorState &State() { return m_state; }
    const EditorState &State() const { return m_state; }
    const AreaDocument &Document() const { return m_state.Document; }
    const LevelView &View() const { return m_view; }
    /**
     * The whole area's picture, brought up to date first: only the pages that hold a cell of
     * \a cells (area cells), or every page when \a cells is null. It is drawn only when asked for,
     * so that opening an area or a change draws no more than the window shows.
     */
    const AreaPicture &Area(const QRect &cells = {});
    const SheetSet &Sheets() const { return m_sheets; }
    const ViewTables &Tables() const { return m_tables; }
    const NameTables &Names() const { return m_names; }
    /** The settings as read at the last start; the window keeps its recent files here too. */
    const UserSettings &Settings() const { return m_userSettings; }
    UserSettings &Settings() { return m_userSettings; }
    /** The settings file's path, which messages about a setting name. */
    const QString &SettingsPath() const { return m_settings.Path(); }
    /**
     * The restore points of this run: every write of the editor to the image goes through its
     * Commit, which copies the file before the run's first write to it.
     */
    RestorePointKeeper &RestorePoints() { return m_restorePoints; }
    /** Tile distance between the last grab point and the grabbed item's position. */
    QPoint DragOffset() const { return m_drag.Offset; }
    /** The rubber band's cells (columns and rows of the area) while the left button spans one. */
    std::optional<QRect> RubberBand() const { return m_drag.Band(); }
    /** The cells of every selected object and enemy, by the boxes the view frames. */
    QList<QRect> SelectionCells() const;
    /**
     * The cell under the pointer while it is over the view (as the view is scrolled now): where
     * a paste goes.
     */
    std::optional<QPoint> PointerCell() const;
    /** The pointer left the view. */
    void PointerLeft() { m_pointerPixel.reset(); }

    /** True once an image has been opened. */
    bool IsStarted() const { return m_started; }
    /**
     * False for copier and disk images: the entries that write the game's tables and data region
     * directly (moves, title-card time, palettes, total free space, dump and insert) are off.
     */
    bool RomTablesWritable() const { return m_state.Rom.Variant == RomVariant::NesCartridge; }

    /** The text the ROM input box offers. */
    QString DefaultRomPathText() const;
    /**
     * Checks that \a path names an image of the game of the kind its name says: a readable file,
     * recognised by its header, size and area pointers. The message says what is wrong.
     */
    static Outcome CheckRomImage(const QString &path);

    /**
     * Opens \a romPath and shows its start area: decides the kind of image, masks the enemy
     * sheets, prepares the pixel cache (once), reads the settings, the NES colours and the
     * palettes and loads the start area. Every area's undo history is dropped. On failure
     * nothing changes.
     */
    Outcome StartUp(const QString &romPath);
    /** Writes the settings whose save mark is set, the marks and the recent files. */
    Outcome ShutDown();

    /** Loads the current area from the image, recolours the sheets and redraws. */
    Outcome LoadArea();
    /** Loads area \a area (0..209); on failure the current area stays. */
    Outcome GoToArea(int area);
    /**
     * Saves the current area into the image through the one door for writes and reloads it.
     * Refused saves change nothing; a file changed on disk since the editor read it is refused
     * (WriteStatus::ChangedOnDisk) unless \a options expect the file as it is now.
     */
    WriteResult Save(const ImageWriteOptions &options);
    /** Save(WriteOptions()). */
    Outcome Save();
    /**
     * How the editor's writes are made: through its restore points, and only into the file as
     * the editor last read or wrote it.
     */
    ImageWriteOptions WriteOptions();
    /** The image as the editor last read or wrote it. */
    const ImageFingerprint &ReadFingerprint() const { return m_fingerprint; }
    /** After a write of \a result that went through the door, the file is known as written. */
    void RememberWrite(const WriteResult &result);
    /**
     * Reads the image again as it is on disk: tables, palettes and the current area; unsaved
     * changes and every area's history go, the view options stay. On failure nothing changes.
     */
    Outcome ReloadImage();
    /** Redraws the level view from the state. */
    void Redraw();
    /**
     * Reads the image's tables again (palettes, world starts, area addresses) after a game-wide
     * editor wrote them, recolours and redraws. The area and its history stay. On failure
     * nothing changes.
     */
    Outcome ReloadRomTables();

    /**
     * The one entry for changes of the area: runs \a edit on the document and the view state,
     * and when the document changed adds the page skips that objects beyond the level data's
     * reach need (StatusNote says so) and pushes one undo step named \a name (merged with the
     * previous step when \a merge says so). Returns true when the document changed.
     */
    bool Edit(const QString &name, const std::function<void(EditorState &)> &edit,
              const MergeKey &merge = {});

    /**
     * The area's data moved in the image to where \a there (the area decoded afresh) lies: the
     * document keeps its content, unsaved changes and history, and takes the new place and the
     * room gained there.
     */
    void TakeNewPlace(const AreaDocument &there);

    /** Sorts and re-normalises the area without writing (an undo step when anything moved). */
    void Refresh();
    /**
     * Runs a command of the level view's keys on the selection; \a autoRepeat (a held key)
     * merges it into the step before when that was the same command on the same item.
     */
    CommandResult Command(ViewCommand command, bool secondParameter = false,
                          bool autoRepeat = false);
    /**
     * A press of the left button at \a pixel of the view: selects (Ctrl adds or takes out) and
     * grabs the selection, or starts a rubber band on empty space.
     */
    CommandResult MousePress(QPointF pixel, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /** Movement: drags the grabbed group (one undo step a drag) or spans the band. */
    CommandResult MouseMove(QPointF pixel, Qt::MouseButtons buttons,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /** The end of a drag (the next drag is a step of its own), or of a band, which selects. */
    void MouseRelease(Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /** A press of the right button: an item not selected yet becomes the selection. */
    CommandResult ContextPress(QPointF pixel);
    /** Flips header bit \a bit; a level-colour bit recolours the sheets. */
    void FlipHeaderBit(int bit);
    /**
     * Why the game look is on but the area is drawn with the editor artwork (for the status
     * bar); empty when it isn't.
     */
    QString GameLookNote() const;
    /**
     * Draws the game look from the tables and graphics of \a image (a whole image of the open
     * kind) until the next load: a game-wide editor shows its edits in the view before they are
     * written. Nothing is written; the caller redraws.
     */
    void ShowGameLookOf(const QByteArray &image);
    /**
     * As ShowGameLookOf for an image whose CHR and block-table bytes between \a from and \a to
     * are all that changed since the look was read: only the pictures that show them are drawn
     * again, so a graphics editor's preview follows every pixel.
     */
    void ShowGameGraphicsOf(const QByteArray &image, qint64 from, qint64 to);
    /** Replaces the view options and redraws. */
    void SetOptions(const ViewOptions &options);

    /** The undo stacks of the areas; the active one is the current area's. */
    QUndoGroup &UndoGroup() { return m_undoGroup; }
    /** The current area's undo stack. */
    QUndoStack &UndoStack();
    void Undo();
    void Redo();
    /** Forgets the undo history of \a area (its data moved under it), or of every area. */
    void DropHistory(int area);
    void DropAllHistory();

    /**
     * True when the area differs from what was last loaded or saved: a save would change the
     * image. Moving an object away and back again leaves nothing to save.
     */
    bool HasUnsavedChanges() const { return m_unsaved; }

    /** Puts a snapshot back (undo and redo); the area's placement in the file stays. */
    void RestoreSnapshot(const AreaSnapshot &snapshot);
    /** True while the history is moved without touching the document. */
    bool IsRestoringSilently() const { return m_silent; }

Q_SIGNALS:
    /** Anything the window shows may have changed: the area, the view, the undo history. */
    void Changed();
    /** A short note for the status bar about what an edit did besides ("2 page skips added"). */
    void StatusNote(const QString &text);

private:
    /** Reads the palettes and the area of \a next from \a rom (a start and a reload share it). */
    Outcome ReadImageInto(EditorState &next, const RomFile &rom) const;
    /** Takes the image read into \a next: its history starts anew and everything is redrawn. */
    void TakeImage(EditorState &&next, const RomFile &rom);
    AreaSnapshot Snapshot() const;
    /** The key that merges every step of the drag under way into one: the moves and the skips. */
    MergeKey DragMerge(int target, int index) const;
    /** Edit() with the step's name given by the edit itself. */
    bool Apply(const std::function<QString(EditorState &)> &edit, const MergeKey &merge);
    void ActivateHistory();
    void HistoryMoved();
    /** The area now holds what the file holds. */
    void RememberSavedDocument();
    void UpdateUnsaved();

    SettingsFile m_settings;
    UserSettings m_userSettings;
    RestorePointKeeper m_restorePoints;
    /** What the editor last read of the image, or wrote into it. */
    ImageFingerprint m_fingerprint;
    EditorState m_state;
    SheetSet m_sheets;
    ViewTables m_tables;
    NameTables m_names;
    LevelView m_view;
    MouseDrag m_drag;
    /** The view pixel the pointer was last seen at, while it is over the view. */
    std::optional<QPointF> m_pointerPixel;
    AreaPicture m_area;
    /** The state changed since the area picture was last brought up to date. */
    bool m_areaStale = true;
    /** The last update drew only the pages in sight. */
    bool m_areaPartial = false;
    bool m_started = false;
    QUndoGroup m_undoGroup;
    std::map<int, QUndoStack *> m_stacks;
    quint64 m_dragSerial = 1;
    bool m_silent = false;
    /** The area as last loaded or saved, in stream order (see HasUnsavedChanges). */
    AreaDocument m_savedDocument;
    bool m_unsaved = false;
};

}  // namespace reshaper
