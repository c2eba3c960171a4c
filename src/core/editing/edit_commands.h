#pragma once

#include "core/area/open_area.h"
#include "core/editing/view_state.h"

#include <QString>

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

/** What a command of the level view did, so that the window only has to show it. */
struct CommandResult {
    /** The command was the view's (a mouse press on the view); the window does nothing more. */
    bool Handled = false;
    /** The level view must be redrawn. */
    bool Redraw = false;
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
void ClampViewForRedraw(const OpenArea &area, ViewState &view);

/** The commands of the level view that its keys give; the view layer binds the keys. */
enum class ViewCommand {
    /** Objects or enemies: which of the two the other commands act on. */
    SwitchTarget,
    /** Scroll along the area (left in a horizontal area, up in a vertical one) by one cell. */
    ScrollBack,
    ScrollForward,
    /** The same by one screen: 16 columns, or 15 rows in a vertical area. */
    ScrollBackScreen,
    ScrollForwardScreen,
    /** The previous or next object or enemy in stored order becomes the only one selected. */
    SelectPrevious,
    SelectNext,
    /** One step of the selected objects or enemies (special objects move by pages). */
    MoveDown,
    MoveLeft,
    MoveRight,
    MoveUp,
    /** Type +1, -1, +16, -16 (a special object's parameter byte instead of its type). */
    NextType,
    PreviousType,
    NextTypeRow,
    PreviousTypeRow,
};

/**
 * Runs \a command on the selection of the current mode. \a secondParameter makes the type
 * commands change a special object's second parameter byte. Object and enemy commands change
 * nothing while the area has no object or enemy selected.
 */
CommandResult RunViewCommand(OpenArea &area, ViewState &view, const PropertyTables &tables,
                             ViewCommand command, bool secondParameter = false);

/**
 * Brings the selected object into view (recentring with a margin of 8) and, with \a followPointer,
 * lets a door's pointer follow it. Selecting alone never moves a pointer.
 */
void KeepObjectInView(OpenArea &area, ViewState &view, const PropertyTables &tables,
                      bool followPointer = true);

/** As KeepObjectInView, but scrolls just far enough; used while an object is dragged. */
void FollowObjectEdge(OpenArea &area, ViewState &view, const PropertyTables &tables);

/**
 * With PointersFollowDoors on: when the selected object takes a pointer and the next object is a
 * normal object, the next object moves onto the selected object's row and page.
 */
void FollowPointer(OpenArea &area, ViewState &view, const PropertyTables &tables);

/**
 * Brings the selected enemy into view; an enemy beyond the last enemy page adds pages while free
 * enemy bytes remain, else it stops at the last column (or row) of the last page.
 */
void KeepEnemyInView(OpenArea &area, ViewState &view);

/**
 * Enemy \a index beyond the last enemy page opens pages while free enemy bytes remain, else it
 * stops at the last column (or row) of the last page.
 */
void FitEnemyToPages(AreaDocument &doc, int index);

}  // namespace reshaper
