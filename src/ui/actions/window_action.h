#pragma once

#include "view/editor/view_keys.h"

#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QObject;

namespace reshaper {

class ActionContext;

/** The menus of the menu bar, in the bar's order. */
enum class Menu { Levels, Edit, Options, Objects, Other, About };

/** The menu's title as the bar shows it ("&Levels"). */
QString MenuTitle(Menu menu);

/**
 * Where an entry sits: its menu, optionally a submenu of it, a section (sections are parted by a
 * separator) and its order inside the section. A submenu sits where its first entry would.
 */
struct MenuPlace {
    Menu InMenu = Menu::Levels;
    int Section = 0;
    int Order = 0;
    QString Submenu = {};
    /** An entry that only its keys run (the level view's keys): in no menu. */
    bool Hidden = false;
};

/** A key press that the window's key filter gives an entry. */
struct KeyPress {
    Qt::KeyboardModifiers Modifiers = {};
    /** The press repeats a held key. */
    bool AutoRepeat = false;
};

/** One entry of the window's menus: what it is called, where it sits and what it does. */
struct WindowAction {
    /** A short name of our own ("save", "move-level-data"), unique among the entries. */
    QString Id = {};
    /** The menu text, with its accelerator ("&Save"). */
    QString Caption = {};
    /** A menu shortcut, run by the menu's action wherever the focus is. */
    QKeySequence Shortcut = {};
    MenuPlace Place = {};
    /**
     * Works on the game's tables or data region, which only cartridge images hold in known
     * places: off for copier and disk images, with the reason as its status tip.
     */
    bool CartridgeOnly = false;
    /** Shown in the status bar while the entry is pointed at (the reason above takes its place). */
    QString StatusTip = {};
    /** Runs only while an image is open; otherwise the entry does nothing. */
    bool NeedsImage = true;
    std::function<void(ActionContext &)> Run = {};
    /**
     * Keys the window's key filter runs this entry for, before its controls (but not inside its
     * docks or its menu bar); the first is shown in the menu and the key list. An exact match of
     * key and modifiers wins over a match that ignores modifiers.
     */
    std::vector<KeyBinding> Keys = {};
    /** What the key list shows for the keys, where the first key alone would say too little. */
    QString KeysText = {};
    /** For an entry with Keys: runs with the modifiers held (Run is then not used for keys). */
    std::function<void(ActionContext &, const KeyPress &)> RunKey = {};
    /** For a check entry: whether its mark is on. The window keeps the mark in step. */
    std::function<bool(ActionContext &)> Checked = {};
    /**
     * For an entry whose action comes ready-made from elsewhere (undo and redo, which name their
     * step): makes it, owned by \a owner. Caption and Run are then only what the key list shows.
     */
    std::function<QAction *(ActionContext &, QObject *owner)> Make = {};
};

/** The entries of the window's menus; each feature adds its own. */
class ActionRegistry {
public:
    /** Adds \a action; an id that is taken already is a mistake of ours and stops the program. */
    void Add(WindowAction action);
    const std::vector<WindowAction> &Actions() const { return m_actions; }
    /** The entry called \a id, or null. */
    const WindowAction *Find(const QString &id) const;

private:
    std::vector<WindowAction> m_actions;
};

/** The entries of \a registry in menu order: by menu, section, then order; hidden ones last. */
std::vector<const WindowAction *> InMenuOrder(const ActionRegistry &registry);

/** The entry whose Keys take \a key (with its modifiers), or null. */
const WindowAction *FindKeyEntry(const ActionRegistry &registry, QKeyCombination key);

/** How the key list and the menus write the first of an entry's keys ("Num+2", "P"). */
QString KeyText(const WindowAction &action);

}  // namespace reshaper
