#pragma once

#include "core/links/destination_edit.h"
#include "view/editor/links_cache.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QMenu;
class QTimer;
class QPushButton;

namespace reshaper {

class ActionContext;
class ActionRegistry;
struct UserSettings;
class AreaThumbnails;
class LevelMapWindow;
class LevelViewWidget;
struct AreaExit;

/** A place of the jump history: an area, the view's top-left cell, and the arrival marked. */
struct JumpPlace {
    int Area = 0;
    QPoint Scroll;
    std::optional<QPoint> Arrival;
};

/**
 * Where the exits of the area lead, in the window: the labels and arrows of the level view, the
 * warnings in the status bar, following an exit (and going back and forward through the areas
 * visited so, as a browser does), and "Destination..." which points an exit elsewhere.
 */
class ExitNavigator : public QObject {
    Q_OBJECT
public:
    explicit ExitNavigator(ActionContext &context, QObject *parent = nullptr);
    ~ExitNavigator() override;

    /** The level view whose marks and scrolling the navigator keeps; set once it exists. */
    void AttachView(LevelViewWidget *view) { m_view = view; }

    /**
     * Adds "Follow exit", "Back", "Forward", "Destination...", "Level map..." and the option that
     * shows the labels to the window's entries.
     */
    void RegisterActions(ActionRegistry &registry);
    /** Reads whether the labels are shown ("ExitLabels" of the options); on unless told. */
    void ReadSettings(const UserSettings &settings);
    /** Keeps that choice in the settings file, as the look is kept. */
    void WriteSettings(UserSettings &settings) const;
    bool LabelsShown() const { return m_showLabels; }
    /** The status bar's note of the exits' warnings. */
    QLabel *StatusLabel() const { return m_status; }
    /** "Destination..." under the status panel: shown while an exit is selected. */
    QPushButton *DestinationButton() const { return m_destinationButton; }

    /**
     * Brings the view's exit marks and the status note up to date (run after every change): the
     * links are worked out again only when the document or the file changed.
     */
    void Refresh(std::optional<QPoint> pointerCell);
    /** The links of the image with the current area as edited; null when there are none. */
    const ImageLinks *Links() const { return m_cache.Links(); }
    LinksCache &Cache() { return m_cache; }

    /** The exit (its place among the current area's exits) at area cell \a cell, or -1. */
    int ExitAt(QPoint cell) const;
    /** The exit the selected object or enemy is, or -1. */
    int SelectedExit() const;
    /** The area cell an exit is shown at. */
    QPoint ExitCellOf(const AreaExit &exit) const;

    /** Opens the exit's destination at its arrival cell; false when it has none or it failed. */
    bool Follow(int exit);
    /** Follow() for the exit at \a cell (a double click). */
    bool FollowAt(QPoint cell);
    bool Back();
    bool Forward();
    bool CanGoBack() const { return m_current > 0; }
    bool CanGoForward() const { return m_current >= 0 && m_current + 1 < int(m_history.size()); }

    /** "Destination..." for \a exit: the dialog, then the pointer written as one undo step. */
    void ChooseDestination(int exit);
    /** The right-click menu gets "Destination..." while an exit is selected. */
    void AddToMenu(QMenu &menu);
    /** "Level map...": the current level's areas and exits, in a window of their own. */
    void ShowLevelMap();
    /** The level map window while it is open. */
    LevelMapWindow *LevelMap() const;

private:
    /** Opens \a place's area (asking about unsaved changes) and scrolls there. */
    bool GoTo(const JumpPlace &place);
    JumpPlace Here() const;
    /** The areas' pictures as the file holds them now. */
    std::shared_ptr<AreaThumbnails> Pictures();
    /** Points \a exit at \a to as one undo step, offering to make room for a new record. */
    bool WriteDestination(int exit, const Destination &to);

    ActionContext &m_context;
    LevelViewWidget *m_view = nullptr;
    LinksCache m_cache;
    bool m_showLabels = true;
    QLabel *m_status = nullptr;
    QPushButton *m_destinationButton = nullptr;
    std::vector<JumpPlace> m_history;
    int m_current = -1;
    /** The area where the arrival is marked, and the cell. */
    int m_arrivalArea = -1;
    std::optional<QPoint> m_arrival;
    /** The pictures of the areas for the dialog, read once per image. */
    std::shared_ptr<AreaThumbnails> m_pictures;
    ImageFingerprint m_picturesOf;
    QPointer<LevelMapWindow> m_map;
    /** Brings the exits up to date once a drag rests. */
    QTimer *m_settle = nullptr;
    std::optional<QPoint> m_lastPointer;
};

}  // namespace reshaper
