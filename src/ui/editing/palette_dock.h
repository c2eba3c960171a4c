#pragma once

#include "core/editing/add_delete.h"
#include "view/render/type_pictures.h"

#include <QDockWidget>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QShortcut;
class QTabWidget;

namespace reshaper {

class Editor;
class UserPrompts;

/**
 * The palette: every object and enemy type with its picture in the window's look, its hex code
 * and its name, on an "Objects" and an "Enemies" tab, with a filter box. A picked entry is added
 * at each cell of the level view the user clicks, until Escape or a click on the entry again (a
 * click with Ctrl selects instead); an entry dragged onto the
 * view is added where it is dropped. The pointer over the view takes the keys from the dock. Every addition is one undo step,
 * charged as "Add objects" and "Add enemy" charge, and a refusal says why as they do.
 */
class ActionContext;

class PaletteDock : public QDockWidget {
    Q_OBJECT
public:
    /** The area cell under a position in the view widget's own pixels; none outside the area. */
    using CellAtFunction = std::function<std::optional<QPoint>(QPointF widgetPosition)>;
    /** The mime type a dragged entry carries: "object 1A", "special 3" or "enemy 2C". */
    static QString MimeType();

    PaletteDock(Editor &editor, UserPrompts &prompts, QWidget *parent = nullptr);
    /**
     * The window the dock acts in: with it, an addition refused for the area's room offers
     * "Make room..." as the Add dialogs do; without it the refusal is only told.
     */
    void SetContext(ActionContext *context) { m_context = context; }

    /**
     * Places on \a view: while an entry is picked its left clicks add the entry at the cell
     * \a cellAt gives (and go no further), and it takes the entries dropped on it.
     */
    void AttachView(QWidget *view, CellAtFunction cellAt);

    /** The picked entry, if any (also what "Add object here" adds). */
    std::optional<PaletteChoice> CurrentChoice() const { return m_choice; }
    /** Picks \a choice, as a click on its entry does; nothing drops the pick. */
    void Pick(std::optional<PaletteChoice> choice);
    /**
     * Adds \a choice at area cell \a cell as one undo step; a refusal is told and adds nothing.
     * Returns true when it was added.
     */
    bool AddAt(const PaletteChoice &choice, QPoint cell);

    /** Brings the pictures and names up to the area's world, look and object set. */
    void Refresh();

    QTabWidget *Tabs() const { return m_tabs; }
    QLineEdit *FilterBox() const { return m_filter; }
    QListWidget *ObjectList() const { return m_objects; }
    QListWidget *EnemyList() const { return m_enemies; }
    /** The entry of \a choice in its list; null when there is none. */
    QListWidgetItem *ItemOf(const PaletteChoice &choice) const;

Q_SIGNALS:
    /** The pick changed. */
    void ChoiceChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateWidgets();
    void ConnectWidgets();
    void Fill(QListWidget *list, const QList<TypeEntry> &entries);
    void ApplyFilter();
    void ItemClicked(QListWidgetItem *item);
    bool ViewEvent(QEvent *event);

    Editor &m_editor;
    UserPrompts &m_prompts;
    TypePictures m_pictures;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_filter = nullptr;
    QListWidget *m_objects = nullptr;
    QListWidget *m_enemies = nullptr;
    QPointer<QWidget> m_view;
    CellAtFunction m_cellAt;
    QShortcut *m_escape = nullptr;
    std::optional<PaletteChoice> m_choice;
    /** A click that placed an entry: its moves and release go no further. */
    bool m_swallowing = false;
    ActionContext *m_context = nullptr;
};

/** \a choice as the text a drag carries, and back; nothing for text that names no entry. */
QString ChoiceToText(const PaletteChoice &choice);
std::optional<PaletteChoice> ChoiceFromText(const QString &text);

}  // namespace reshaper
