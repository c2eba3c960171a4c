#pragma once

#include "core/editor_state.h"
#include "core/outcome.h"
#include "core/settings_file.h"
#include "editing/edit_commands.h"
#include "editing/name_tables.h"
#include "view/level_view.h"

#include <QPoint>
#include <QPointF>

namespace reshaper {

/** Whether a path names an image the editor can open, and why not. */
struct RomCheck {
    enum class Verdict {
        Usable,
        /** No file there, or an empty one: at the first start the program ends quietly. */
        MissingOrEmpty,
        /** A file that cannot be read or is not an image of the game: the user is told why. */
        Unusable,
    };
    Verdict Result = Verdict::Usable;
    QString Message;
};

/**
 * The editor without its window: owns the editor state, the tile sheets, the built-in tables, the
 * level view's picture and the mouse's grab offset, and composes the operations that cross layers
 * (loading an area ends with recolouring and a redraw; the window then refreshes its panels).
 */
class Editor {
public:
    explicit Editor(QString settingsPath = SettingsFile::DefaultPath());

    EditorState &State() { return m_state; }
    const EditorState &State() const { return m_state; }
    const LevelView &View() const { return m_view; }
    const SheetSet &Sheets() const { return m_sheets; }
    const ViewTables &Tables() const { return m_tables; }
    const NameTables &Names() const { return m_names; }
    const SettingsFile &Settings() const { return m_settings; }
    /** Tile distance between the last grab point and the grabbed item's position. */
    QPoint DragOffset() const { return m_dragOffset; }

    /** True once an image has been opened. */
    bool IsStarted() const { return m_started; }
    /**
     * False for copier and disk images: the entries that write the game's tables and data region
     * directly (moves, title-card time, palettes, total free space, dump and insert) are off.
     */
    bool RomTablesWritable() const { return m_state.Variant == RomVariant::NesCartridge; }

    /** The text the ROM input box offers. */
    QString DefaultRomPathText() const;
    /** Checks that \a path names a readable image large enough for its kind. */
    static RomCheck CheckRomImage(const QString &path);

    /**
     * Opens \a romPath and shows its start area: decides the kind of image, masks the enemy
     * sheets, prepares the pixel cache (once), reads the settings, the NES colours and the
     * palettes and loads the start area. On failure nothing changes.
     */
    Outcome StartUp(const QString &romPath);
    /** Writes the settings whose save mark is set, and the marks. */
    Outcome ShutDown() const;

    /** Loads the current area, recolours the sheets and redraws. */
    Outcome LoadArea();
    /** Loads area \a area (0..209); on failure the current area stays. */
    Outcome GoToArea(int area);
    /** Saves the current area into the image and reloads it. Refused saves change nothing. */
    Outcome Save();
    /** Sorts and re-normalises the area without writing, then redraws. */
    void Refresh();
    /** Redraws the level view from the state. */
    void Redraw();

    CommandResult Key(int key, Qt::KeyboardModifiers modifiers);
    CommandResult MousePress(QPointF pixel);
    CommandResult MouseMove(QPointF pixel, Qt::MouseButtons buttons);
    /** Flips header bit \a bit; a level-colour bit recolours the sheets first. Redraws. */
    void FlipHeaderBit(int bit);
    /** Replaces the view options and redraws. */
    void SetOptions(const ViewOptions &options);

    /** True when the area differs from what was last loaded or saved. */
    bool HasUnsavedChanges() const;

private:
    void RememberLoadedDocument();

    SettingsFile m_settings;
    EditorState m_state;
    SheetSet m_sheets;
    ViewTables m_tables;
    NameTables m_names;
    LevelView m_view;
    QPoint m_dragOffset;
    bool m_started = false;
    /** The area as loaded or saved, in stream order (see HasUnsavedChanges). */
    AreaDocument m_loadedDocument;
};

}  // namespace reshaper
