#pragma once

// A small editor for the renderer tests: an area built in code, numbered sheets, built tables.

#include "view/render/level_view.h"
#include "view_test_sheets.h"

#include <QList>
#include <QMetaType>

namespace reshaper::testing {

/** What a renderer test sets up; objects are given in EditingForm. */
struct SceneSetup {
    bool vertical = false;
    int groundView = 0;
    int groundSetting = 8;  // no ground
    int groundType = 0;
    int objectSet = 0;
    int levelLength = 15;
    int enemyColourSet = 0;
    int area = 0;
    int scrollX = 0;
    int scrollY = 0;
    bool showPointersAsObjects = false;
    int pageView = 0;
    int objectMarks = 0;
    int guideLines = 0;
    QList<AreaObject> objects;
    QList<AreaEnemy> enemies;
    /** Selected object; 0 selects a dummy object far outside the view. */
    int selectedObject = 0;
    int selectedEnemy = 1;
};

inline AreaObject Obj(int type, int x, int y)
{
    AreaObject o;
    o.Type = type;
    o.X = x;
    o.Y = y;
    return o;
}

/** A special object of \a kind; \a column is the area column of a horizontal area's page start. */
inline AreaObject SpecialObj(int kind, int pageStart, int y, int param = 0)
{
    AreaObject o;
    o.Type = kSpecialTypeCode;
    o.IsSpecial = true;
    o.X = pageStart + kind;
    o.Y = y;
    o.Param1 = param;
    return o;
}

inline AreaEnemy Enemy(int type, int x, int y)
{
    return AreaEnemy{type, x, y};
}

/** World starts that put area 10 * w + 5 into world slot w. */
inline WorldStartTable TestWorldStarts()
{
    return {0, 0, 10, 20, 30, 40, 50, 60, 70};
}

inline EditorState MakeState(const SceneSetup &setup)
{
    EditorState state;
    state.Rom.WorldStarts = TestWorldStarts();
    state.Index = setup.area;
    for (int n = 0; n < 64; ++n)
        state.Rom.NesColourTable[n] = qRgb(10 + n, 20, 30);  // never white, never a tile colour
    for (auto &world : state.Rom.LevelPalettes)
        for (auto &set : world)
            set.fill(0x21);
    AreaDocument &doc = state.Document;
    doc.IsVertical = setup.vertical ? 1 : 0;
    SetHeaderField(doc.HeaderBits, 0, 1, setup.vertical ? 0 : 1);
    SetHeaderField(doc.HeaderBits, 6, 2, setup.enemyColourSet);
    SetHeaderField(doc.HeaderBits, 11, 5, setup.groundSetting);
    SetHeaderField(doc.HeaderBits, 16, 4, setup.levelLength);
    SetHeaderField(doc.HeaderBits, 20, 4, setup.objectSet);
    SetHeaderField(doc.HeaderBits, 26, 3, setup.groundType);
    for (const AreaObject &o : setup.objects)
        doc.Objects.push_back(o);
    if (setup.selectedObject == 0) {
        doc.Objects.push_back(setup.vertical ? Obj(0, 0, 1000) : Obj(0, 1000, 0));
        state.View.SelectedObject = doc.ObjectCount();
    } else {
        state.View.SelectedObject = setup.selectedObject;
    }
    for (const AreaEnemy &e : setup.enemies)
        doc.Enemies.push_back(e);
    state.View.SelectedEnemy = setup.selectedEnemy;
    state.View.ScrollX = setup.scrollX;
    state.View.ScrollY = setup.scrollY;
    state.View.Options.GroundView = setup.groundView;
    state.View.Options.PageView = setup.pageView;
    state.View.Options.ObjectMarks = setup.objectMarks;
    state.View.Options.GuideLines = setup.guideLines;
    state.View.Options.ShowPointersAsObjects = setup.showPointersAsObjects;
    return state;
}

/** The background colour every scene is cleared to. */
inline QRgb SceneBackground()
{
    return qRgb(10 + 0x21, 20, 30);
}

}  // namespace reshaper::testing

Q_DECLARE_METATYPE(reshaper::testing::SceneSetup)
