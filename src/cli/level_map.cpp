// The command that draws a level's areas and the exits between them: map. Graphviz lays the
// graph out and draws it; the areas' pictures come from the editor's own renderer.
#include "cli/command_line.h"
#include "cli/exit_links.h"

#include "core/area/area_tables.h"
#include "core/editing/area_io.h"
#include "core/editing/edit_commands.h"
#include "core/rom/palettes.h"
#include "view/artwork/artwork.h"
#include "view/render/colouring.h"
#include "view/render/level_view.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <graphviz/gvc.h>

#include <map>
#include <memory>
#include <set>

namespace reshaper::cli {

namespace {

// Levels are numbered 0 to 20. Each level owns ten consecutive area numbers, so area / 10 gives an
// area's level throughout this file.
constexpr int kLevels = 21;
/** An area's picture in the map: its first screen at three eighths of its size. */
constexpr int kPictureWidth = 96;
// These are the 256 by 240 screen that Draw cuts out, each side times 3/8: 256 becomes 96 and 240
// becomes 90.
constexpr int kPictureHeight = 90;
// Edges whose exit carries warnings are drawn in kWarningColour. Nodes of areas the links never
// reach are drawn in kUnusedColour.
constexpr const char *kWarningColour = "#C03030";
constexpr const char *kUnusedColour = "#808080";

// Dot writes the graph text as it is. Png and Svg hand that text to Graphviz through RenderGraph.
enum class MapFormat { Png, Svg, Dot };

// Matching is exact and case-sensitive. LevelMap lowercases a suffix taken from the output path,
// but it passes a --format value through unchanged.
std::optional<MapFormat> FormatNamed(const QString &name)
{
    if (name == QLatin1String("png"))
        return MapFormat::Png;
    if (name == QLatin1String("svg"))
        return MapFormat::Svg;
    if (name == QLatin1String("dot"))
        return MapFormat::Dot;
    return std::nullopt;
}

/** Text in double quotes as the graph language reads it. */
QString Quoted(const QString &text)
{
    // Backslashes are doubled first, so the backslashes added before quotes are not doubled again.
    // For example, a"b becomes "a\"b", and a newline becomes \n, which dot shows as a line break
    // in a label.
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Node and edge text both build names through this function, so every edge points at the name its
// node was declared with; area 12 becomes a12.
QString NodeName(int area)
{
    return QStringLiteral("a%1").arg(area);
}

/** The first screen of each area as the game look (or the editor's artwork) draws it. */
class AreaPictures {
public:
    // Keeps references to the caller's area state and ROM, so both must outlive this object. Draw
    // changes the caller's state, not a copy of it.
    AreaPictures(OpenArea &area, const RomFile &rom) : m_state(area), m_rom(rom)
    {
        PrepareSheetsForStartUp(m_sheets);
        // Replaces the colour table in the caller's state with the built-in palette's, after the
        // caller has read the ROM's palettes.
        m_state.Rom.NesColourTable = ReadNesColourTable(BuiltInNesPalette());
        ViewOptions &o = m_shown.Options;
        o.GameLook = true;
        o.ShowOverlays = false;
        o.ShowEnemies = true;
        m_view.ShowSelection = false;
        LoadGameLook(m_sheets, rom.Bytes(), m_state.Rom.Variant);
    }

    // Loads the area into the shared state and scrolls to the top-left corner. It recolours the
    // sheets for the newly loaded area, then redraws. If LoadArea fails, its outcome is returned
    // and picture is left untouched.
    Outcome Draw(int area, QImage &picture)
    {
        m_state.Index = area;
        if (Outcome ok = LoadArea(m_state, m_shown, m_rom); !ok)
            return ok;
        // Scrolling to zero puts the first screen at the origin, which is the region the copy
        // below takes.
        m_shown.ScrollX = 0;
        m_shown.ScrollY = 0;
        RecolourSheets(m_sheets, m_state, m_shown);
        ClampViewForRedraw(m_state, m_shown);
        RedrawLevelView(m_state, m_shown, m_view, m_sheets, m_tables);
        // Both sides shrink by the same 3/8, so ignoring the aspect ratio does not distort the
        // picture.
        picture = m_view.Image.copy(0, 0, 256, 240)
                      .scaled(kPictureWidth, kPictureHeight, Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
        return Outcome::Success();
    }

private:
    // Draw rewrites Index and the loaded area here, so the caller's OpenArea ends up holding the
    // last area drawn.
    OpenArea &m_state;
    ViewState m_shown;
    const RomFile &m_rom;
    SheetSet m_sheets = MakeBuiltInSheetSet();
    ViewTables m_tables = BuildViewTables();
    LevelView m_view;
};

/** The graph of some levels: their areas as nodes, their used areas' exits as edges. */
class MapGraph {
public:
    MapGraph(const ImageLinks &links, int firstLevel, int lastLevel)
        : m_links(links), m_firstLevel(firstLevel), m_lastLevel(lastLevel)
    {
    }

    /** Pictures by area, drawn into files that the graph names. */
    std::map<int, QString> Pictures;

    /** The areas that get a node of their own: every area of the levels. */
    std::vector<int> Areas() const
    {
        // Level L owns areas L*10 to L*10+9, cut off at kAreaCount. For example, level 3 gives 30
        // to 39, and all gives 0 up to the lesser of 210 and kAreaCount.
        std::vector<int> areas;
        for (int a = m_firstLevel * 10; a < (m_lastLevel + 1) * 10 && a < kAreaCount; ++a)
            areas.push_back(a);
        return areas;
    }

    // Builds the dot source in this order: a header titled "Level N" or "All levels", then every
    // area's node, then one ellipse for each destination outside the range, and finally the edges.
    // Only reached areas contribute edges, and only their exits that have a destination.
    QString Text() const
    {
        QString text;
        const QString title = m_firstLevel == m_lastLevel
                                  ? QStringLiteral("Level %1").arg(m_firstLevel)
                                  : QStringLiteral("All levels");
        text += QStringLiteral("digraph %1 {\n").arg(Quoted(title));
        text += QStringLiteral("  graph [label=%1, labelloc=t, fontname=\"DejaVu Sans\", "
                               "rankdir=LR, nodesep=0.3, ranksep=0.6];\n")
                    .arg(Quoted(title));
        text += QStringLiteral("  node [shape=box, fontname=\"DejaVu Sans\", fontsize=10];\n");
        text += QStringLiteral("  edge [fontname=\"DejaVu Sans\", fontsize=9];\n");
        // A set gives each outside destination exactly one node, however many exits lead to it,
        // and writes those nodes in area order.
        std::set<int> outside;
        for (int level = m_firstLevel; level <= m_lastLevel; ++level) {
            // With several levels, each level's nodes go in a subgraph whose name starts with
            // cluster, which Graphviz draws as a labelled box.
            const bool cluster = m_firstLevel != m_lastLevel;
            if (cluster)
                text += QStringLiteral("  subgraph cluster_%1 {\n    label=%2;\n")
                            .arg(level)
                            .arg(Quoted(QStringLiteral("Level %1").arg(level)));
            for (int a = level * 10; a < level * 10 + 10 && a < kAreaCount; ++a)
                text += (cluster ? QStringLiteral("    ") : QStringLiteral("  ")) + Node(a);
            if (cluster)
                text += QStringLiteral("  }\n");
        }
        // Edges are gathered apart from the node text while outside destinations are being found,
        // and they are appended after the outside nodes.
        QString edges;
        for (int a : Areas()) {
            // Unreached areas contribute no outgoing edges. They can still be the target of an
            // edge from a reached area.
            if (!m_links.Reached[std::size_t(a)])
                continue;
            for (const AreaExit &exit : m_links.Areas[std::size_t(a)].Exits) {
                if (!exit.HasDestination())
                    continue;
                if (!Inside(exit.ToArea))
                    outside.insert(exit.ToArea);
                edges += Edge(a, exit);
            }
        }
        // For example, area 47 outside the range is labelled "area 47" over "(level 4)".
        for (int a : outside)
            text += QStringLiteral("  %1 [label=%2, shape=ellipse];\n")
                        .arg(NodeName(a))
                        .arg(Quoted(QStringLiteral("area %1\n(level %2)").arg(a).arg(a / 10)));
        text += edges + QStringLiteral("}\n");
        return text;
    }

private:
    // With the range 2 to 2, area 25 is inside (25 / 10 = 2) and area 31 is not.
    bool Inside(int area) const { return area / 10 >= m_firstLevel && area / 10 <= m_lastLevel; }

    // An unreached area is drawn dashed and grey. A reached area with a picture file shows the
    // image at the top and the label at the bottom. A reached area without one, as with
    // --no-pictures or dot output, is a plain box.
    QString Node(int a) const
    {
        const QList<int> &sharing = m_links.SharesData[std::size_t(a)];
        QString label = QStringLiteral("area %1\n%2").arg(a).arg(AreaName(a));
        if (!m_links.Reached[std::size_t(a)]) {
            label += QStringLiteral("\nunused, free to reuse");
            // Only the first entry of SharesData is named, however many areas share the data.
            if (!sharing.isEmpty())
                label += QStringLiteral("\n(data of area %1)").arg(sharing.first());
            return QStringLiteral("%1 [label=%2, style=dashed, color=\"%3\", fontcolor=\"%3\"];\n")
                .arg(NodeName(a))
                .arg(Quoted(label))
                .arg(QLatin1String(kUnusedColour));
        }
        const auto picture = Pictures.find(a);
        if (picture == Pictures.end())
            return QStringLiteral("%1 [label=%2];\n").arg(NodeName(a)).arg(Quoted(label));
        return QStringLiteral("%1 [label=%2, image=%3, imagepos=tc, labelloc=b, height=1.7, "
                              "width=1.6, fixedsize=false];\n")
            .arg(NodeName(a))
            .arg(Quoted(label))
            .arg(Quoted(picture->second));
    }

    QString Edge(int from, const AreaExit &exit) const
    {
        // For example, Page 3 with ToPage 5 gives the kind's name followed by "p3 → p5"; a
        // negative ToPage leaves out the arrow part.
        QString label = QStringLiteral("%1 p%2").arg(ExitKindName(exit.Kind)).arg(exit.Page);
        if (exit.ToPage >= 0)
            label += QStringLiteral(" → p%1").arg(exit.ToPage);
        QString attributes = QStringLiteral("label=%1").arg(Quoted(label));
        if (!exit.Warnings.empty())
            attributes += QStringLiteral(", color=\"%1\", fontcolor=\"%1\"")
                              .arg(QLatin1String(kWarningColour));
        // The three-argument arg fills %1, %2 and %3 in one pass, so a % inside the label is not
        // read as a placeholder.
        return QStringLiteral("  %1 -> %2 [%3];\n")
            .arg(NodeName(from), NodeName(exit.ToArea), attributes);
    }

    const ImageLinks &m_links;
    int m_firstLevel;
    int m_lastLevel;
};

/** Lays \a text out and draws it as \a format with Graphviz's library. */
Outcome RenderGraph(const QString &text, const char *format, QByteArray &result)
{
    using Context = std::unique_ptr<GVC_t, decltype(&gvFreeContext)>;
    // The unique_ptr frees the context on every return. The graph and its layout are freed by hand
    // below.
    const Context context(gvContext(), &gvFreeContext);
    if (!context)
        return Outcome::Failure(QStringLiteral("Graphviz could not start."));
    QByteArray source = text.toUtf8();
    // Graphviz reads the UTF-8 bytes, so non-ASCII text such as the arrow in edge labels survives.
    Agraph_t *graph = agmemread(source.constData());
    if (!graph)
        return Outcome::Failure(QStringLiteral("Graphviz could not read the map's graph."));
    Outcome outcome = Outcome::Success();
    if (gvLayout(context.get(), graph, "dot") != 0) {
        outcome = Outcome::Failure(QStringLiteral("Graphviz could not lay the map out."));
    } else {
        char *data = nullptr;
        unsigned int length = 0;
        // QByteArray copies the bytes, so the render data can be freed right after, whether
        // drawing worked or not.
        if (gvRenderData(context.get(), graph, format, &data, &length) != 0 || !data)
            outcome = Outcome::Failure(QStringLiteral("Graphviz could not draw the map as %1.")
                                           .arg(QLatin1String(format)));
        else
            result = QByteArray(data, qsizetype(length));
        if (data)
            gvFreeRenderData(data);
        // The layout belongs to the graph and is freed before the graph is closed.
        gvFreeLayout(context.get(), graph);
    }
    agclose(graph);
    return outcome;
}

// Positional 0 is the ROM, 1 is the level or all, and 2 is the output path. The command parses the
// level and format, loads the exit links, and draws the reached areas' pictures when needed. It
// then builds the graph text, renders it or keeps it as text, and writes the result with a short
// summary.
int LevelMap(const Arguments &a, QTextStream &out, QTextStream &err)
{
    const QString &which = a.Positional[1];
    int firstLevel = 0;
    int lastLevel = kLevels - 1;
    if (which != QLatin1String("all")) {
        bool ok = false;
        // For example, "7" gives the range 7 to 7. "21" and "x" are rejected, while "all" keeps 0
        // to 20.
        firstLevel = lastLevel = which.toInt(&ok);
        if (!ok || firstLevel < 0 || firstLevel >= kLevels)
            return UsageError(err, QStringLiteral("\"%1\" is not a level; levels are numbered 0 "
                                                  "to %2, or all.")
                                       .arg(which)
                                       .arg(kLevels - 1));
    }
    const QString &path = a.Positional[2];
    // For example, map.SVG gives svg. A path of - has no suffix, so it needs --format.
    const QString formatName =
        a.Has("format") ? a.Value("format") : QFileInfo(path).suffix().toLower();
    const std::optional<MapFormat> format = FormatNamed(formatName);
    if (!format)
        return UsageError(err, QStringLiteral("the map is written as .png, .svg or .dot (or "
                                              "--format=png|svg|dot), not \"%1\".")
                                   .arg(formatName));

    OpenArea state;
    RomFile rom;
    ImageLinks links;
    if (Outcome ok = LoadImageLinks(a.Positional[0], state, rom, links); !ok)
        return Fail(err, ok.Message);
    MapGraph graph(links, firstLevel, lastLevel);

    // The pictures live in a folder of their own while the library draws from them.
    QTemporaryDir folder;
    std::map<QString, int> pictureFiles;
    // The temporary folder and its files last until LevelMap returns, long enough for Graphviz to
    // read them while rendering. Dot output and --no-pictures skip drawing entirely.
    if (*format != MapFormat::Dot && !a.Has("no-pictures")) {
        if (!folder.isValid())
            return Fail(err, QStringLiteral("cannot make a folder for the areas' pictures: %1")
                                 .arg(folder.errorString()));
        // The ROM's palettes are read before AreaPictures is built; its constructor then sets the
        // NES colour table itself.
        if (Outcome ok = ReadPalettes(state.Rom, rom); !ok)
            return Fail(err, ok.Message);
        AreaPictures pictures(state, rom);
        for (int area : graph.Areas()) {
            if (!links.Reached[std::size_t(area)])
                continue;
            QImage picture;
            // Any single area that fails to load aborts the whole command.
            if (Outcome ok = pictures.Draw(area, picture); !ok)
                return Fail(err, ok.Message);
            const QString file = folder.filePath(QStringLiteral("area-%1.png").arg(area));
            if (!picture.save(file, "PNG"))
                return Fail(err, QStringLiteral("cannot write the picture of area %1").arg(area));
            graph.Pictures[area] = file;
        }
    }

    // Text is built only after Pictures is filled, so reached areas' nodes name their picture
    // files.
    const QString text = graph.Text();
    QByteArray bytes;
    if (*format == MapFormat::Dot) {
        bytes = text.toUtf8();
    } else {
        if (Outcome ok = RenderGraph(text, *format == MapFormat::Png ? "png" : "svg", bytes); !ok)
            return Fail(err, ok.Message);
        // An SVG file names its pictures by path: it carries them itself instead.
        if (*format == MapFormat::Svg)
            for (const auto &[area, file] : graph.Pictures) {
                // Each picture's folder path in the SVG is replaced by the PNG's bytes as a data
                // URI, since the folder is deleted once the command ends. A file that fails to
                // open leaves its path in place.
                QFile picture(file);
                if (picture.open(QIODevice::ReadOnly))
                    bytes.replace(file.toUtf8(),
                                  "data:image/png;base64," + picture.readAll().toBase64());
            }
    }
    if (Outcome ok = WriteOutput(out, path, bytes, {a.Positional[0]}); !ok)
        return Fail(err, ok.Message);
    // The summary is printed only when writing to a file, so standard output carries nothing but
    // the map's bytes.
    if (!IsStandardStream(path)) {
        // The count covers the same exits that Text draws as edges: those with a destination from
        // reached areas in the range. For example, two reached areas with three and one such exits
        // print "(2 used), 4 exits".
        int used = 0;
        int exits = 0;
        for (int area : graph.Areas()) {
            if (!links.Reached[std::size_t(area)])
                continue;
            ++used;
            for (const AreaExit &exit : links.Areas[std::size_t(area)].Exits)
                exits += exit.HasDestination() ? 1 : 0;
        }
        out << "Wrote " << path << ": " << graph.Areas().size() << " areas (" << used << " used), "
            << exits << (exits == 1 ? " exit" : " exits") << "\n";
    }
    return kExitDone;
}

}  // namespace

// The command asks for exactly three positionals, which LevelMap reads by index as the ROM, the
// level and the output path.
std::vector<CommandSpec> LevelMapCommands()
{
    return {
        {.Name = QStringLiteral("map"),
         .Summary = QStringLiteral(
             "Draws a level's areas and the exits between them, laid out by Graphviz."),
         .Forms = {QStringLiteral("ROM LEVEL|all OUT.png|OUT.svg|OUT.dot [--format=png|svg|dot] "
                                  "[--no-pictures]")},
         .Parameters = {RomArgument(),
                        Argument("LEVEL", "level number 0 to 20, or all for every level"),
                        Argument("OUT.png|OUT.svg|OUT.dot",
                                 "the picture, or the graph as text; - for standard output")},
         .Options = {Valued("format", "png|svg|dot",
                            "the output's kind, for a name that gives none (as -)"),
                     Flag("no-pictures", "draws the areas as labelled boxes")},
         .MinPositional = 3,
         .MaxPositional = 3,
         .Expected = QStringLiteral("expected ROM LEVEL OUT.png"),
         .Run = LevelMap},
    };
}

}  // namespace reshaper::cli
