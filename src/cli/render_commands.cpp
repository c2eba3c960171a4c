// The commands that make pictures: render (the level view, or a whole-area map) and sheets.
#include "cli/cli_support.h"
#include "cli/command_line.h"

#include "core/area/area_codec.h"
#include "core/editing/area_io.h"
#include "core/editing/edit_commands.h"
#include "core/rom/builtin_tables.h"
#include "core/rom/palettes.h"
#include "view/artwork/artwork.h"
#include "view/gamelook/game_look.h"
#include "view/gamelook/game_sheets.h"
#include "view/render/colouring.h"
#include "view/render/level_view.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <set>

namespace reshaper::cli {

namespace {

/** The built-in pictures and tables, prepared as the editor prepares them at start-up. */
struct Renderer {
    // The sheets are recoloured by every Draw and by the sheets command, so one instance serves a
    // whole batch.
    SheetSet Sheets = MakeBuiltInSheetSet();
    ViewTables Tables = BuildViewTables();
    LevelView View;

    // Writes the NES colour table from the built-in palette into state.Rom. Both commands build
    // the Renderer after the image has been opened into state.Rom, so this table is the last one
    // written there.
    explicit Renderer(OpenArea &state)
    {
        PrepareSheetsForStartUp(Sheets);
        state.Rom.NesColourTable = ReadNesColourTable(BuiltInNesPalette());
    }

    // Recolours the sheets for the area and view, clamps the scroll, and redraws. The returned
    // reference is View.Image, which the next Draw redraws. Callers use it first: FullMap paints
    // each screen before drawing the next one, and Render keeps a copy of each picture.
    const QImage &Draw(const OpenArea &state, ViewState &view)
    {
        RecolourSheets(Sheets, state, view);
        ClampViewForRedraw(state, view);
        RedrawLevelView(state, view, View, Sheets, Tables);
        return View.Image;
    }
};

/** Pages an area's map shows: its level length, and every page that holds objects or enemies. */
int MapPages(const AreaDocument &doc)
{
    // Starts from LevelLength plus one page. Each object and enemy, numbered from 1 to its count,
    // can extend this. Its page is Y/15 in a vertical area and X/16 in a horizontal one. For
    // example, a horizontal object at X 50 is on page 3 and needs 4 pages. The result is clamped
    // to 1 through 16 pages, or 18 when vertical.
    int pages = LevelLength(doc) + 1;
    for (int n = 1; n <= doc.ObjectCount(); ++n)
        pages =
            std::max(pages, 1 + (doc.IsVertical ? doc.Objects[n].Y / 15 : doc.Objects[n].X / 16));
    for (int n = 1; n <= doc.EnemyCount(); ++n)
        pages =
            std::max(pages, 1 + (doc.IsVertical ? doc.Enemies[n].Y / 15 : doc.Enemies[n].X / 16));
    return std::clamp(pages, 1, doc.IsVertical ? 18 : 16);
}

QImage FullMap(const OpenArea &state, ViewState &view, Renderer &renderer)
{
    // The whole-area map is drawn without a selection. The flag is not restored afterwards, so in
    // a --full batch it stays off for the following areas too.
    renderer.View.ShowSelection = false;
    const bool vertical = state.Document.IsVertical != 0;
    const int pages = MapPages(state.Document);
    // Each page is one 256 by 240 screen, laid side by side or stacked. For example, 3 horizontal
    // pages make a 768 by 240 map drawn at ScrollX 0, 16 and 32 (16 columns a page). Vertical
    // pages step ScrollY by 15 rows.
    QImage map(vertical ? 256 : 256 * pages, vertical ? 240 * pages : 240, QImage::Format_RGB32);
    QPainter painter(&map);
    for (int page = 0; page < pages; ++page) {
        view.ScrollX = vertical ? 0 : 16 * page;
        view.ScrollY = vertical ? 15 * page : 0;
        const QImage &screen = renderer.Draw(state, view);
        // Only the top-left 256 by 240 of each drawn view is copied into the page's place.
        painter.drawImage(vertical ? 0 : 256 * page, vertical ? 240 * page : 0, screen, 0, 0, 256,
                          240);
    }
    return map;
}

/** Beyond any area's count of objects or enemies: what --object and --enemy take at all. */
constexpr int kMaxSelectable = 999;

/** An area number, or a range "FIRST-LAST" of them. */
Outcome ParseAreas(const QString &text, int &first, int &last)
{
    // The search starts at index 1, so a leading '-' is never taken as the separator and is left
    // to ParseArea to judge. "3-6" and "0x03-0x06" give 3 and 6; "5" gives 5 and 5; "6-3" fails.
    const qsizetype dash = text.indexOf(QLatin1Char('-'), 1);
    if (dash < 0) {
        if (Outcome ok = ParseArea(text, first); !ok)
            return ok;
        last = first;
        return Outcome::Success();
    }
    if (Outcome ok = ParseArea(text.left(dash), first); !ok)
        return ok;
    if (Outcome ok = ParseArea(text.mid(dash + 1), last); !ok)
        return ok;
    if (last < first)
        return Outcome::Failure(QStringLiteral("\"%1\": the range runs backwards").arg(text));
    return Outcome::Success();
}

int Render(const Arguments &a, QTextStream &out, QTextStream &err)
{
    int first = 0;
    int last = 0;
    if (Outcome ok = ParseAreas(a.Positional[1], first, last); !ok)
        return UsageError(err, ok.Message);
    // Batch mode is decided by the same dash test as ParseAreas, so any range, even of one area,
    // writes area-NNN.png files into OUTDIR.
    const bool batch = a.Positional[1].indexOf(QLatin1Char('-'), 1) > 0;
    if (batch && IsStandardOutputName(a.Positional[2]))
        return UsageError(err, QStringLiteral("a range's pictures go into a folder, not to "
                                              "standard output."));
    int groundView = 1;
    int scale = 1;
    int scrollX = 0;
    int scrollY = 0;
    // Selections are checked against each area below; here only that they are numbers.
    int anyObject = 0;
    int anyEnemy = 0;
    // The braced list evaluates every option in order before the loop. The first one that fails,
    // in that order, is reported as a usage error.
    for (const Outcome &ok :
         {a.Number("ground", 0, 2, groundView), a.Number("scale", 1, 8, scale),
          a.Number("scroll-x", -1000, 1000, scrollX), a.Number("scroll-y", -1000, 1000, scrollY),
          a.Number("object", 0, kMaxSelectable, anyObject),
          a.Number("enemy", 0, kMaxSelectable, anyEnemy)})
        if (!ok)
            return UsageError(err, ok.Message);
    // The default look is the game's. Only "game" and "editor" are accepted.
    const QString look = a.Has("look") ? a.Value("look") : QStringLiteral("game");
    if (look != QLatin1String("game") && look != QLatin1String("editor"))
        return UsageError(err,
                          QStringLiteral("--look takes game or editor, not \"%1\".").arg(look));
    OpenArea state;
    ViewState view;
    RomFile rom;
    if (Outcome ok = OpenImage(a.Positional[0], state.Rom, rom); !ok)
        return Fail(err, ok.Message);
    if (Outcome ok = ReadPalettes(state.Rom, rom); !ok)
        return Fail(err, ok.Message);

    ViewOptions &o = view.Options;
    o.GroundView = groundView;
    o.PageView = a.Has("pages") ? 1 : 0;
    o.ObjectMarks = a.Has("marks") ? 1 : 0;
    o.GuideLines = a.Has("guides") ? 1 : 0;
    o.ShowPointersAsObjects = a.Has("pointers-as-objects");
    o.GameLook = look == QLatin1String("game");
    o.ShowEnemies = !a.Has("no-enemies");
    o.ShowOverlays = !a.Has("no-overlays");

    // The sheets and tables are made once: a batch pays the start once.
    Renderer renderer(state);
    // The note is printed only when --look was given explicitly and asks for the game look. A run
    // without --look stays quiet even when the note is non-empty.
    const QString lookNote = LoadGameLook(renderer.Sheets, rom.Bytes(), state.Rom.Variant);
    if (a.Has("look") && o.GameLook && !lookNote.isEmpty())
        err << "Drawn with the editor artwork: " << lookNote << "\n";
    // Either --no-selection or --no-overlays turns the selection off for every area of the run.
    renderer.View.ShowSelection = !a.Has("no-selection") && !a.Has("no-overlays");
    QList<QPair<QString, QImage>> pictures;
    const QDir folder(a.Positional[2]);
    // The state and view are reused: each pass loads the next area into them over the previous
    // one.
    for (int area = first; area <= last; ++area) {
        state.Index = area;
        if (Outcome ok = LoadArea(state, view, rom); !ok)
            return Fail(err, ok.Message);
        // --object and --enemy are checked against this area's own counts and written into the
        // view's selection. A value valid in one area can fail in another of the same range.
        if (Outcome ok = a.Number("object", 0, state.Document.ObjectCount(), view.SelectedObject);
            !ok)
            return Fail(err, ok.Message);
        if (Outcome ok = a.Number("enemy", 0, state.Document.EnemyCount(), view.SelectedEnemy); !ok)
            return Fail(err, ok.Message);
        // The scroll is reset for each area because FullMap leaves it at its last page.
        view.ScrollX = scrollX;
        view.ScrollY = scrollY;
        QImage picture =
            a.Has("full") ? FullMap(state, view, renderer) : renderer.Draw(state, view);
        // FastTransformation enlarges without smoothing, so each pixel becomes a sharp block. For
        // example, scale 3 turns 256 by 240 into 768 by 720.
        if (scale > 1)
            picture = picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio,
                                     Qt::FastTransformation);
        // The area is padded to three digits in base 10: area 3 becomes area-003.png inside
        // OUTDIR.
        const QString path =
            batch
                ? folder.filePath(QStringLiteral("area-%1.png").arg(area, 3, 10, QLatin1Char('0')))
                : a.Positional[2];
        pictures.append({path, picture.copy()});
    }
    // A batch makes its folder only once every picture is ready; the pictures go in all or none.
    const bool madeFolder = batch && !folder.exists();
    if (batch && !QDir().mkpath(folder.path()))
        return Fail(err, QStringLiteral("cannot create %1").arg(folder.path()));
    if (Outcome ok = WritePngFiles(out, pictures, {a.Positional[0]}); !ok) {
        if (madeFolder)
            QDir().rmdir(folder.path());
        return Fail(err, ok.Message);
    }
    // A picture sent to standard output gets no "Wrote" line, so that stream holds only the PNG
    // bytes.
    for (const auto &[path, picture] : pictures)
        if (!IsStandardStream(path))
            out << "Wrote " << path << " (" << picture.width() << " x " << picture.height()
                << ")\n";
    return 0;
}

int Sheets(const Arguments &a, QTextStream &out, QTextStream &err)
{
    // The sheets are several files, so a folder is required.
    if (IsStandardOutputName(a.Positional[0]))
        return UsageError(err,
                          QStringLiteral("the sheets go into a folder, not to standard output."));
    const QDir dir(a.Positional[0]);
    OpenArea state;
    ViewState view;
    // Without --rom the sheets are coloured with the built-in level palettes.
    state.Rom.LevelPalettes = BuiltInLevelPalettes();
    const QString romPath = a.Value("rom");
    QByteArray gameImage;
    if (!romPath.isEmpty()) {
        RomFile rom;
        if (Outcome ok = OpenImage(romPath, state.Rom, rom); !ok)
            return Fail(err, ok.Message);
        if (Outcome ok = ReadPalettes(state.Rom, rom); !ok)
            return Fail(err, ok.Message);
        gameImage = rom.Bytes();
    }
    QList<QPair<QString, QImage>> pictures = {
        {QStringLiteral("source-o0.png"), BuiltInSourceSheet(0)},
        {QStringLiteral("source-o1.png"), BuiltInSourceSheet(1)},
        {QStringLiteral("source-o3.png"), BuiltInSourceSheet(3)},
        {QStringLiteral("source-o6.png"), BuiltInSourceSheet(6)},
        {QStringLiteral("objects-o10.png"), BuiltInObjectSheet()},
        {QStringLiteral("enemy-mask-o150.png"), BuiltInEnemyMask()},
        {QStringLiteral("nespal.png"), BuiltInNesPalette()},
        {QStringLiteral("preview-ch.png"), BuiltInPreviewSheet()},
    };
    // The four enemy sets are written as enemies-o100.png through enemies-o103.png.
    for (int set = 0; set < 4; ++set)
        pictures.append({QStringLiteral("enemies-o%1.png").arg(100 + set), BuiltInEnemySheet(set)});
    // The object sheet as each world shows it with level colour set 0.
    Renderer renderer(state);
    if (!gameImage.isEmpty())
        LoadGameLook(renderer.Sheets, gameImage, state.Rom.Variant);
    for (int world = 0; world < kWorldSlots; ++world) {
        // For world slot w, starts 1 through w+1 are set to 0 and the rest to 1000, and the sheets
        // are recoloured for area 0 under those starts. For example, world 2 sets starts 1 to 3 to
        // 0 and 4 to 8 to 1000.
        for (int i = 1; i <= 8; ++i)
            state.Rom.WorldStarts[i] = i - 1 <= world ? 0 : 1000;
        state.Index = 0;
        RecolourSheets(renderer.Sheets, state, view);
        pictures.append(
            {QStringLiteral("objects-world%1.png").arg(world), renderer.Sheets.ObjectSheet});
    }
    // With an image the game can be drawn from: its metatiles as each of its worlds shows them.
    if (renderer.Sheets.Game && renderer.Sheets.Game->Usable()) {
        std::set<int> worlds;
        // Every tenth area is sampled, and the set keeps one sheet per world. A world that holds
        // no sampled area gets no game sheet.
        for (int area = 0; area < kAreaCount; area += 10) {
            const int world = renderer.Sheets.Game->WorldOfArea(area);
            if (!worlds.insert(world).second)
                continue;
            state.Index = area;
            const QImage sheet = GameMetatileSheet(renderer.Sheets, state, view);
            // An area whose metatile sheet could not be made is skipped rather than written as an
            // empty file.
            if (!sheet.isNull())
                pictures.append({QStringLiteral("game-world%1.png").arg(world), sheet});
        }
    }
    // The folder is made only once every picture is ready, and the pictures go in all or none.
    const bool madeFolder = !dir.exists();
    if (!QDir().mkpath(dir.path()))
        return Fail(err, QStringLiteral("cannot create %1").arg(dir.path()));
    // Names are joined to the folder only after it exists. The printed list after the write shows
    // these full paths.
    for (auto &picture : pictures)
        picture.first = dir.filePath(picture.first);
    if (Outcome ok = WritePngFiles(out, pictures, {romPath}); !ok) {
        if (madeFolder)
            QDir().rmdir(dir.path());
        return Fail(err, ok.Message);
    }
    for (const auto &picture : pictures)
        out << picture.first << "\n";
    return 0;
}

}  // namespace

// AREA and FIRST-LAST both describe the second positional; Render tells them apart by the dash.
std::vector<CommandSpec> RenderCommands()
{
    return {
        {.Name = QStringLiteral("render"),
         .Summary = QStringLiteral(
             "Draws an area as the editor shows it, or one picture per area of a range."),
         .Forms = {QStringLiteral("ROM AREA OUT.png [options]"),
                   QStringLiteral("ROM FIRST-LAST OUTDIR [options]")},
         .Parameters = {RomArgument(), AreaArgument(),
                        Argument("FIRST-LAST", "a range of areas, as 3-6 or 0x03-0x06"),
                        Argument("OUT.png", "the picture; - for standard output"),
                        Argument("OUTDIR", "the folder for a range's pictures, area-003.png and "
                                           "on")},
         .Options = {Valued("scroll-x", "N", "scroll position in columns (-1000 to 1000)"),
                     Valued("scroll-y", "N", "scroll position in rows (-1000 to 1000)"),
                     Valued("ground", "0|1|2",
                            "ground: 0 none, 1 above objects (the default), 2 behind objects"),
                     Flag("pages", "draws the page view"),
                     Flag("marks", "draws the object marks"),
                     Flag("guides", "draws the guide lines"),
                     Flag("pointers-as-objects", "draws the area pointers as objects"),
                     Valued("object", "N", "selects object N (0 none; 1 is the default)"),
                     Valued("enemy", "N", "selects enemy N (0 none; 1 is the default)"),
                     Flag("no-selection", "draws no selection"),
                     Flag("full", "draws every page of the area into one map"),
                     Valued("scale", "N", "enlarges the picture N times (1 to 8)"),
                     Valued("look", "game|editor",
                            "game: drawn from the image's own tables and graphics (the default); "
                            "editor: the editor's artwork"),
                     Flag("no-enemies", "leaves the enemies out"),
                     Flag("no-overlays", "leaves out frames, marks, badges, arrows, page "
                                         "separators, guide lines and the selection")},
         .MinPositional = 3,
         .MaxPositional = 3,
         .Expected = QStringLiteral("expected ROM AREA OUT.png, or ROM FIRST-LAST OUTDIR"),
         .Run = Render},
        {.Name = QStringLiteral("sheets"),
         .Summary = QStringLiteral(
             "Writes the built-in sheets, and the object sheet of each world, as PNG files."),
         .Forms = {QStringLiteral("OUTDIR [--rom=ROM]")},
         .Parameters = {Argument("OUTDIR", "the folder, made when it is missing")},
         .Options = {Valued("rom", "ROM", "colours the sheets with this image's palettes")},
         .MinPositional = 1,
         .MaxPositional = 1,
         .Expected = QStringLiteral("expected OUTDIR"),
         .Run = Sheets},
    };
}

}  // namespace reshaper::cli
