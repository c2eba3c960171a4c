#pragma once

#include "core/editing/editor_state.h"

#include <QString>
#include <QtCore/qnamespace.h>

namespace reshaper {

struct PropertyTables;

/** Which change of the area a command made: names the undo step. */
enum class EditKind {
    None,
    MoveObject,
    ChangeObjectType,
    ChangeObjectParameter,
    MoveEnemy,
    ChangeEnemyType,
    AddObject,
    AddEnemy,
    DeleteObject,
    DeleteEnemy,
    DeleteAll,
    /** Steps on a group; their index is the number of items. */
    MoveObjects,
    MoveEnemies,
    DeleteObjects,
    DeleteEnemies,
    PasteObjects,
    PasteEnemies,
    CutObjects,
    CutEnemies,
    ChangeObjectTypes,
    ChangeEnemyTypes,
};

/** The name of an undo step: "Move object 12", "Change type of enemy 3", "Move 4 objects". */
QString EditName(EditKind kind, int index);

/** What a keyboard or mouse command did, so that the window only has to show it. */
struct CommandResult {
    /** The key belongs to the keyboard table; the window keeps it from its controls. */
    bool Handled = false;
    /** The level view must be redrawn. */
    bool Redraw = false;
    /** A view option changed: the Options menu's check marks follow. */
    bool OptionsChanged = false;
    /** F1: the About box is to be opened. */
    bool OpenAboutBox = false;
    /** Page Up / Page Down: the area to load, or -1. */
    int RequestedArea = -1;
    /** The change the command may have made to the area, and the object or enemy it concerns. */
    EditKind Edit = EditKind::None;
    int EditIndex = 0;
};

/**
 * Brings the view state into the range the renderer draws: a vertical area scrolls only down
 * and a horizontal one only sideways (across only as far as a view smaller than one screen
 * needs), with ground shown the view stays within the 256 ground
 * columns, and a negative object selection becomes 0. Run before every redraw.
 */
void ClampViewForRedraw(EditorState &state);

/** Horizontal step of one key press: 1, or one screen (16 / 15) with Shift alone held. */
int ScrollStep(const EditorState &state, Qt::KeyboardModifiers modifiers);

/**
 * Runs every row of the keyboard table whose condition holds, in table order, for one key press.
 * Keypad keys carry Qt::KeypadModifier; with NumLock off the keypad's cursor codes count as its
 * digits. Shift, Control and NumLock key events themselves do nothing. Object and enemy commands
 * change nothing while the area has no object or enemy selected.
 */
CommandResult ApplyKey(EditorState &state, const PropertyTables &tables, int key,
                       Qt::KeyboardModifiers modifiers);

/**
 * Brings the selected object into view (recentring with a margin of 8) and, with \a followPointer,
 * lets a door's pointer follow it. Selecting alone never moves a pointer.
 */
void KeepObjectInView(EditorState &state, const PropertyTables &tables, bool followPointer = true);

/** As KeepObjectInView, but scrolls just far enough; used while an object is dragged. */
void FollowObjectEdge(EditorState &state, const PropertyTables &tables);

/**
 * With PointersFollowDoors on: when the selected object takes a pointer and the next object is a
 * normal object, the next object moves onto the selected object's row and page.
 */
void FollowPointer(EditorState &state, const PropertyTables &tables);

/**
 * Brings the selected enemy into view; an enemy beyond the last enemy page adds pages while free
 * enemy bytes remain, else it stops at the last column (or row) of the last page.
 */
void KeepEnemyInView(EditorState &state);

/**
 * Enemy \a index beyond the last enemy page opens pages while free enemy bytes remain, else it
 * stops at the last column (or row) of the last page.
 */
void FitEnemyToPages(AreaDocument &doc, int index);

}  // namespace reshaper
