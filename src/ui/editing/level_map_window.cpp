/*
 * Draws a map of one level's areas, or of the whole game's, as a graph laid out by the Graphviz
 * library. ShowLevel writes a dot description: a box node for each area in range, an oval for each
 * outside area an exit reaches, and an edge for each exit of a reached area. Graphviz's "plain"
 * output is parsed back into node boxes and edge splines, which become pictures, captions, curves,
 * arrowheads and labels in a QGraphicsScene. Every item standing for an area carries the area
 * number under kAreaKey, so LevelMapView can turn a left click into AreaClicked, which the window
 * passes on as AreaChosen. Changing the combo box or calling SetLinks draws again.
 */
#include "ui/editing/level_map_window.h"

#include "core/editing/area_info.h"
#include "core/links/exit_names.h"
#include "view/editor/area_thumbnails.h"

#include <QComboBox>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPolygonF>
#include <QVBoxLayout>

#include <graphviz/gvc.h>

#include <memory>
#include <set>

namespace reshaper {

namespace {

// A level is ten consecutive areas, and the combo box holds these 21 levels followed by one "whole
// game" entry at index kLevels.
constexpr int kLevels = 21;
/** An area's picture: its first screen at half its size. */
const QSize kPicture(128, 120);
/** Room under the picture for the area's name. */
constexpr int kCaption = 30;
/** Graphviz measures in inches, at 72 points an inch. */
constexpr double kPointsPerInch = 72;
const QColor kUsedLine(40, 40, 40);
const QColor kUnusedLine(128, 128, 128);
const QColor kWarningLine(192, 48, 48);
const QColor kArrowLine(40, 70, 140);
// Data role under which scene items store their area number. LevelMapView treats any item with a
// valid value here as clickable.
constexpr int kAreaKey = 0;

// Makes a dot quoted string. Backslashes are doubled before quotes are escaped, so the backslashes
// added for quotes are not doubled again. For example, a"b becomes "a\"b".
QString Quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

/** The words of a line of Graphviz's plain output; quoted words keep their blanks. */
QStringList PlainWords(const QString &line)
{
    QStringList words;
    QString word;
    bool quoted = false;
    // Set once a word has begun, so that an empty quoted string "" still yields an empty word.
    bool any = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // Inside quotes, a backslash keeps the next character literally. A backslash at the
            // very end of the line is kept as itself.
            if (c == QLatin1Char('\\') && i + 1 < line.size())
                word += line[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                word += c;
        } else if (c == QLatin1Char('"')) {
            quoted = any = true;
        } else if (c.isSpace()) {
            // Runs of blanks yield no empty words, because a word is pushed only when one has
            // begun.
            if (any)
                words << word;
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any)
        words << word;
    return words;
}

/** Lays \a text out with the library's dot layout and returns the plain description of it. */
Outcome LayOut(const QString &text, QString &plain)
{
    using Context = std::unique_ptr<GVC_t, decltype(&gvFreeContext)>;
    // The unique_ptr frees the context on every return path, including the early failures below.
    const Context context(gvContext(), &gvFreeContext);
    if (!context)
        return Outcome::Failure(QObject::tr("Graphviz could not start."));
    // The UTF-8 bytes are kept in a named array so they stay alive while agmemread parses them.
    QByteArray source = text.toUtf8();
    Agraph_t *graph = agmemread(source.constData());
    if (!graph)
        return Outcome::Failure(QObject::tr("Graphviz could not read the map's graph."));
    Outcome outcome = Outcome::Success();
    // The layout is freed only on this branch, where gvLayout succeeded. It must be freed before
    // agclose closes the graph.
    if (gvLayout(context.get(), graph, "dot") != 0) {
        outcome = Outcome::Failure(QObject::tr("Graphviz could not lay the map out."));
    } else {
        char *data = nullptr;
        unsigned int length = 0;
        // plain is written only on success. On failure, the caller's string is left as it was.
        if (gvRenderData(context.get(), graph, "plain", &data, &length) != 0 || !data)
            outcome = Outcome::Failure(QObject::tr("Graphviz could not lay the map out."));
        else
            plain = QString::fromUtf8(data, qsizetype(length));
        // Render data is released even when gvRenderData reported an error but still returned a
        // buffer.
        if (data)
            gvFreeRenderData(data);
        gvFreeLayout(context.get(), graph);
    }
    agclose(graph);
    return outcome;
}

}  // namespace

LevelMapView::LevelMapView(QGraphicsScene *scene, QWidget *parent) : QGraphicsView(scene, parent)
{
    setObjectName(QStringLiteral("LevelMapView"));
    setDragMode(QGraphicsView::ScrollHandDrag);
}

void LevelMapView::mousePressEvent(QMouseEvent *event)
{
    // items() lists topmost items first, so the frontmost area item under the pointer wins.
    if (event->button() == Qt::LeftButton)
        for (QGraphicsItem *item : items(event->position().toPoint()))
            if (item->data(kAreaKey).isValid()) {
                // The press is consumed, so the hand drag does not start on an area.
                Q_EMIT AreaClicked(item->data(kAreaKey).toInt());
                return;
            }
    // Other presses, including left presses on empty space or on arrows, go to the base class,
    // which pans the view.
    QGraphicsView::mousePressEvent(event);
}

LevelMapWindow::LevelMapWindow(const ImageLinks &links, const WorldStartTable &starts,
                               std::shared_ptr<AreaThumbnails> pictures, int level, QWidget *parent)
    : QDialog(parent), m_links(links), m_starts(starts), m_pictures(std::move(pictures))
{
    // Signals are connected before the index is set, so setting the index draws the chosen level.
    CreateWidgets();
    ConnectWidgets();
    // kWholeGame maps to the last combo entry. For example, level 3 gives index 3.
    m_levels->setCurrentIndex(level == kWholeGame ? kLevels : level);
    // A new combo box already sits at index 0, so setCurrentIndex(0) emits no change and level 0
    // must be drawn here.
    if (m_levels->currentIndex() == 0)
        ShowLevel(0);
}

void LevelMapWindow::CreateWidgets()
{
    setWindowTitle(tr("Level map"));
    setObjectName(QStringLiteral("LevelMapWindow"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_levels = new QComboBox(this);
    // Each entry names its ten areas. For example, level 3 covers areas 30 to 39.
    for (int level = 0; level < kLevels; ++level)
        m_levels->addItem(tr("Level %1 (areas %2 to %3)")
                              .arg(level)
                              .arg(AreaNumberText(level * 10), AreaNumberText(level * 10 + 9)));
    m_levels->addItem(tr("The whole game"));
    top->addWidget(new QLabel(tr("Show:"), this));
    top->addWidget(m_levels);
    top->addStretch(1);
    layout->addLayout(top);
    m_scene = new QGraphicsScene(this);
    m_view = new LevelMapView(m_scene, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setBackgroundBrush(QColor(250, 250, 245));
    layout->addWidget(m_view, 1);
    m_note = new QLabel(tr("Click an area to open it. Dashed areas are unused: nothing leads there "
                           "from a level start, so they are free to reuse. Red arrows warn."),
                        this);
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    resize(1000, 700);
}

void LevelMapWindow::ConnectWidgets()
{
    // Maps the combo box index back to a level number, with the last index meaning kWholeGame.
    connect(m_levels, &QComboBox::currentIndexChanged, this,
            [this](int index) { ShowLevel(index == kLevels ? kWholeGame : index); });
    connect(m_view, &LevelMapView::AreaClicked, this, &LevelMapWindow::AreaChosen);
}

void LevelMapWindow::SetLinks(const ImageLinks &links)
{
    m_links = links;
    // Draws the current level again from the new links. Any layout failure is shown in the scene,
    // and the Outcome is dropped.
    ShowLevel(m_level);
}

Outcome LevelMapWindow::ShowLevel(int level)
{
    m_level = level;
    // Clearing the scene deletes every item. The boxes and arrow count are reset so they describe
    // only this drawing.
    m_scene->clear();
    m_boxes.clear();
    m_arrows = 0;
    // For level 3, first is 30 and end is 40. The last level is cut at kAreaCount, and the whole
    // game covers 0 to kAreaCount.
    const int first = level == kWholeGame ? 0 : level * 10;
    const int end = level == kWholeGame ? kAreaCount : std::min(kAreaCount, level * 10 + 10);
    const auto inside = [&](int area) { return area >= first && area < end; };

    // The graph: the areas of the level, the areas elsewhere that exits lead to, the exits.
    QString text = QStringLiteral("digraph map {\n  graph [rankdir=LR, nodesep=0.35, "
                                  "ranksep=0.9];\n  node [shape=box, fixedsize=true, label=\"\", "
                                  "width=%1, height=%2];\n  edge [fontname=\"DejaVu Sans\", "
                                  "fontsize=9];\n")
                       .arg((kPicture.width() + 8) / kPointsPerInch)
                       .arg((kPicture.height() + kCaption) / kPointsPerInch);
    // Every area in range becomes a node, reached or not, so unused areas still appear. Nodes are
    // fixedsize at (128+8)/72 by (120+30)/72 inches, about 1.89 by 2.08, so each box fits a
    // picture with a 4-point margin on each side and a caption strip.
    for (int a = first; a < end; ++a)
        text += QStringLiteral("  a%1;\n").arg(a);
    // A std::set, so an outside area reached by several exits gets one oval, and ovals are listed
    // in ascending order.
    std::set<int> outside;
    std::vector<std::pair<int, const AreaExit *>> edges;
    for (int a = first; a < end; ++a) {
        // Exits of unreached areas are not drawn, so an unused area has no outgoing arrows.
        if (!m_links.Reached[std::size_t(a)])
            continue;
        for (const AreaExit &exit : m_links.Areas[std::size_t(a)].Exits) {
            // Exits with no destination, or a destination beyond the area table, get no edge.
            if (!exit.HasDestination() || exit.ToArea >= kAreaCount)
                continue;
            if (!inside(exit.ToArea))
                outside.insert(exit.ToArea);
            // The pointer is into m_links, which stays unchanged for the rest of this call.
            edges.emplace_back(a, &exit);
        }
    }
    for (int a : outside)
        text += QStringLiteral("  a%1 [shape=ellipse, width=1.3, height=0.6];\n").arg(a);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const AreaExit &exit = *edges[i].second;
        // The label is the exit kind's name and " p" with the exit's page, plus " → p" and the
        // arrival page when ToPage is not negative. The red test further down rebuilds the same
        // prefix to find the exit again.
        QString label = QStringLiteral("%1 p%2").arg(ExitKindName(exit.Kind)).arg(exit.Page);
        if (exit.ToPage >= 0)
            label += QStringLiteral(" → p%1").arg(exit.ToPage);
        // Each edge gets the unique id e<i>, in the order of edges.
        text += QStringLiteral("  a%1 -> a%2 [label=%3, id=e%4];\n")
                    .arg(edges[i].first)
                    .arg(exit.ToArea)
                    .arg(Quoted(label))
                    .arg(i);
    }
    text += QStringLiteral("}\n");

    QString plain;
    // On failure, the message is the only item in the scene. m_boxes stays empty and m_arrows
    // stays 0.
    if (Outcome laid = LayOut(text, plain); !laid) {
        m_scene->addText(laid.Message);
        return laid;
    }
    double height = 0;
    std::vector<QStringList> edgeLines;
    // Edge lines are kept until all area items exist, so curves are added later and stack above
    // the boxes.
    for (const QString &line : plain.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList words = PlainWords(line);
        if (words.isEmpty())
            continue;
        const auto number = [&words](int i) { return words.value(i).toDouble(); };
        if (words[0] == QLatin1String("graph")) {
            // A "graph" line reads "graph scale width height". Its height is needed to turn
            // Graphviz's upward y into the scene's downward y.
            height = number(3);
        } else if (words[0] == QLatin1String("node")) {
            // Node names are "a" followed by the area number, so "a12" gives 12.
            const int area = words.value(1).mid(1).toInt();
            const QSizeF size(number(4) * kPointsPerInch, number(5) * kPointsPerInch);
            // Inches become points. For example, a node at x=1.0, y=2.0 in a graph 5 inches high
            // is centred at (72, 216).
            const QPointF centre(number(2) * kPointsPerInch, (height - number(3)) * kPointsPerInch);
            const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
            m_boxes[area] = box;
        } else if (words[0] == QLatin1String("edge")) {
            edgeLines.push_back(words);
        }
    }

    // The areas: their first screens, names and whether they are used.
    for (const auto &[area, box] : m_boxes) {
        // For an outside area, Reached still sets the caption's colour, though its oval is always
        // drawn with the used line.
        const bool used = m_links.Reached[std::size_t(area)];
        QGraphicsItem *frame = nullptr;
        QString caption = AreaTitle(area);
        if (!inside(area)) {
            frame = m_scene->addEllipse(box, QPen(kUsedLine), QBrush(Qt::white));
        } else {
            // Used areas get a heavier solid frame. Unused ones get a thin grey dashed frame and
            // an extra caption line.
            QPen pen(used ? kUsedLine : kUnusedLine, used ? 1.5 : 1.0);
            if (!used) {
                pen.setStyle(Qt::DashLine);
                caption += QLatin1Char('\n') + tr("unused, free to reuse");
            }
            frame = m_scene->addRect(box, pen, QBrush(Qt::white));
            auto *picture =
                m_scene->addPixmap(QPixmap::fromImage(m_pictures->FirstScreen(area, kPicture)));
            // With a node 136 by 150 points, the 128 by 120 picture leaves 4 points on each side
            // and a 30-point strip at the bottom for the name.
            picture->setPos(box.left() + 4, box.top() + 2);
            picture->setData(kAreaKey, area);
            // The picture of an unused area is faded, to match its dashed frame.
            if (!used)
                picture->setOpacity(0.45);
        }
        // The frame, the picture and the name all carry the area number, so a click on any of them
        // opens the area.
        frame->setData(kAreaKey, area);
        frame->setToolTip(caption);
        auto *name = m_scene->addSimpleText(caption);
        QFont font = name->font();
        font.setPixelSize(10);
        name->setFont(font);
        name->setBrush(used ? kUsedLine : kUnusedLine);
        const QRectF textBox = name->boundingRect();
        // Inside the level, the name sits in the strip under the picture. In an oval it is
        // centred.
        name->setPos(box.center().x() - textBox.width() / 2,
                     inside(area) ? box.bottom() - kCaption + 1
                                  : box.center().y() - textBox.height() / 2);
        name->setData(kAreaKey, area);
    }

    // The exits: Graphviz's splines as cubic curves, an arrowhead at their end, a label.
    for (const QStringList &words : edgeLines) {
        // An "edge" line reads "edge tail head n x1 y1 … xn yn", then, if labelled, "label xl yl",
        // then style and colour.
        const int count = words.value(3).toInt();
        // The line is skipped if it has fewer than two points, or fewer words than its point count
        // needs.
        if (count < 2 || words.size() < 4 + 2 * count)
            continue;
        std::vector<QPointF> points;
        for (int i = 0; i < count; ++i)
            points.emplace_back(words[4 + 2 * i].toDouble() * kPointsPerInch,
                                (height - words[5 + 2 * i].toDouble()) * kPointsPerInch);
        QPainterPath path(points.front());
        // The points are B-spline control points: the first point, then groups of three for each
        // cubic. For example, 7 points make two curves, and a leftover group shorter than three is
        // dropped.
        for (std::size_t i = 1; i + 2 < points.size(); i += 3)
            path.cubicTo(points[i], points[i + 1], points[i + 2]);
        const int rest = 4 + 2 * count;
        // An unlabelled edge has only style and colour, two words, after its points. Three or more
        // words there mean a label and its position come first.
        const bool labelled = words.size() >= rest + 3;
        const QString label = labelled ? words[rest] : QString();
        // The warned exits are drawn red: the label names the exit; find it by its text.
        bool warned = false;
        const int from = words.value(1).mid(1).toInt();
        const int to = words.value(2).mid(1).toInt();
        // An arrow turns red if any exit of the tail area with the same destination, kind and page
        // carries warnings, so exits that share all three are coloured together.
        for (const AreaExit &exit : m_links.Areas[std::size_t(from)].Exits)
            if (exit.ToArea == to && !exit.Warnings.empty() &&
                label.startsWith(
                    QStringLiteral("%1 p%2").arg(ExitKindName(exit.Kind)).arg(exit.Page)))
                warned = true;
        const QColor colour = warned ? kWarningLine : kArrowLine;
        m_scene->addPath(path, QPen(colour, 1.3));
        // The arrowhead points along the last piece of the curve.
        const QPointF tip = points.back();
        // A Bézier curve's end tangent points from its last control point to the tip, so the head
        // follows the curve's final direction.
        const QPointF before = points[points.size() - 2];
        QLineF line(tip, before);
        // Two 9-point barbs at 22 degrees on either side of the line back from the tip, closed
        // into a filled triangle.
        line.setLength(9);
        QLineF left = line;
        left.setAngle(line.angle() + 22);
        QLineF right = line;
        right.setAngle(line.angle() - 22);
        m_scene->addPolygon(QPolygonF({tip, left.p2(), right.p2()}), QPen(colour), QBrush(colour));
        if (labelled) {
            auto *text = m_scene->addSimpleText(label);
            QFont font = text->font();
            font.setPixelSize(9);
            text->setFont(font);
            text->setBrush(colour);
            const QRectF textBox = text->boundingRect();
            // Graphviz gives the label's centre, so the text is centred on it after the y flip.
            text->setPos(words[rest + 1].toDouble() * kPointsPerInch - textBox.width() / 2,
                         (height - words[rest + 2].toDouble()) * kPointsPerInch -
                             textBox.height() / 2);
        }
        // One arrow is counted for each edge actually drawn. Skipped malformed lines do not count.
        ++m_arrows;
    }
    // The scene rect is fixed to this drawing plus a 10-point margin, so the view's scrolling fits
    // this level and is not widened by items from earlier levels, which are now gone.
    m_scene->setSceneRect(m_scene->itemsBoundingRect().adjusted(-10, -10, 10, 10));
    return Outcome::Success();
}

}  // namespace reshaper
