#pragma once

#include "core/common/outcome.h"
#include "core/links/image_links.h"

#include <QDialog>
#include <QGraphicsView>

#include <map>
#include <memory>

class QComboBox;
class QGraphicsScene;
class QLabel;

namespace reshaper {

class AreaThumbnails;

/** The map's picture: a click on an area's box names the area. */
class LevelMapView : public QGraphicsView {
    Q_OBJECT
public:
    explicit LevelMapView(QGraphicsScene *scene, QWidget *parent = nullptr);

Q_SIGNALS:
    void AreaClicked(int area);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

/**
 * "Level map": a level's areas (or the whole game's) as small pictures, with an arrow for every
 * exit of the used areas, laid out by Graphviz's library. Unused areas are dashed and marked
 * free to reuse; areas of other levels that exits lead to are ovals. A click on an area asks the
 * window to open it.
 */
class LevelMapWindow : public QDialog {
    Q_OBJECT
public:
    /** Level numbers 0..20; kWholeGame shows every level. */
    static constexpr int kWholeGame = -1;

    LevelMapWindow(const ImageLinks &links, const WorldStartTable &starts,
                   std::shared_ptr<AreaThumbnails> pictures, int level, QWidget *parent = nullptr);

    /** Lays out and draws level \a level (or kWholeGame); a failure of the layout is told. */
    Outcome ShowLevel(int level);
    /** Takes new links (the image or the area changed) and draws the level again. */
    void SetLinks(const ImageLinks &links);

    int Level() const { return m_level; }
    QComboBox *LevelBox() const { return m_levels; }
    LevelMapView *View() const { return m_view; }
    /** Each area drawn, with its box in the scene. */
    const std::map<int, QRectF> &AreaBoxes() const { return m_boxes; }
    /** The arrows drawn: one an exit of a used area. */
    int Arrows() const { return m_arrows; }

Q_SIGNALS:
    /** The user clicked \a area: the window opens it. */
    void AreaChosen(int area);

private:
    void CreateWidgets();
    void ConnectWidgets();

    ImageLinks m_links;
    WorldStartTable m_starts;
    std::shared_ptr<AreaThumbnails> m_pictures;
    int m_level = 0;
    QComboBox *m_levels = nullptr;
    QGraphicsScene *m_scene = nullptr;
    LevelMapView *m_view = nullptr;
    QLabel *m_note = nullptr;
    std::map<int, QRectF> m_boxes;
    int m_arrows = 0;
};

}  // namespace reshaper
