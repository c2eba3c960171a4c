/*
 * A dock listing object and enemy types as icon lists in two tabs, filtered by name or hex code,
 * and rebuilt from the editor's pictures when the editor changes. Clicking an entry picks it, and
 * clicking it again drops the pick. While a pick exists, a left click on the attached view adds
 * that type at the cell under the pointer through AddAt. Entries travel as two-word text, a kind
 * word and a code, both in item data and in drag data, so ChoiceToText and ChoiceFromText must
 * stay inverse. An event filter installed by AttachView does this work on the view and swallows
 * the rest of a placing click.
 */
#include "ui/editing/palette_dock.h"

#include "core/common/hex.h"
#include "ui/common/user_prompts.h"
#include "ui/datatools/make_room.h"
#include "view/editor/editor.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace reshaper {

namespace {

constexpr int kIconSize = 32;
constexpr int kListWidth = 170;
constexpr int kListHeight = 320;
// Item data roles: the choice as text, which picking, filtering and drags read, plus the name and
// code strings that the filter matches.
constexpr int kChoiceRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kCodeRole = Qt::UserRole + 2;

/** A picture on a square icon: small ones enlarged by whole steps, large ones shrunk. */
QPixmap IconOf(const QImage &picture)
{
    QImage icon(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    if (!picture.isNull()) {
        QImage scaled;
        if (picture.width() <= kIconSize && picture.height() <= kIconSize) {
            // Small pictures grow by a whole factor. For example, a 16x8 picture gives min(2, 4) =
            // 2, is drawn at 32x16, and is centred 8 pixels down.
            const int step =
                std::max(1, std::min(kIconSize / picture.width(), kIconSize / picture.height()));
            // The default fast scaling keeps hard pixel edges; only shrinking is smoothed.
            scaled = picture.scaled(picture.size() * step);
        } else {
            scaled =
                picture.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        QPainter painter(&icon);
        painter.drawImage((kIconSize - scaled.width()) / 2, (kIconSize - scaled.height()) / 2,
                          scaled);
    }
    return QPixmap::fromImage(icon);
}

/** A list that gives its entries to a drag as the palette's mime type. */
class EntryList : public QListWidget {
public:
    explicit EntryList(QWidget *parent) : QListWidget(parent)
    {
        setIconSize(QSize(kIconSize, kIconSize));
        setSelectionMode(QAbstractItemView::SingleSelection);
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
        setUniformItemSizes(true);
        setFocusPolicy(Qt::NoFocus);  // the keys stay with the level view's commands
    }

    /** Narrow by default: the window beside it keeps its width; the dock can be widened. */
    QSize sizeHint() const override { return {kListWidth, kListHeight}; }

protected:
    QStringList mimeTypes() const override { return {PaletteDock::MimeType()}; }
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override
    {
        if (items.isEmpty())
            return nullptr;
        auto *data = new QMimeData;
        // Only the first item is carried, which is enough because the list allows a single
        // selection.
        const QString text = items.first()->data(kChoiceRole).toString();
        data->setData(PaletteDock::MimeType(), text.toUtf8());
        return data;
    }
};

std::optional<PaletteChoice> ChoiceOfItem(const QListWidgetItem *item)
{
    return item ? ChoiceFromText(item->data(kChoiceRole).toString()) : std::nullopt;
}

}  // namespace

QString ChoiceToText(const PaletteChoice &choice)
{
    switch (choice.Of) {
    // Specials carry a decimal kind, while objects and enemies carry a hex byte; ChoiceFromText
    // reads each form back the same way.
    case PaletteChoice::Kind::Object: return QStringLiteral("object ") + HexByte(choice.Code);
    case PaletteChoice::Kind::SpecialObject:
        return QStringLiteral("special ") + QString::number(choice.Code);
    case PaletteChoice::Kind::Enemy: return QStringLiteral("enemy ") + HexByte(choice.Code);
    }
    return {};
}

std::optional<PaletteChoice> ChoiceFromText(const QString &text)
{
    const QStringList words = text.split(QLatin1Char(' '));
    // Anything but exactly two space-separated words is rejected, including doubled spaces.
    if (words.size() != 2)
        return std::nullopt;
    bool ok = false;
    if (words[0] == QLatin1String("special")) {
        const int kind = words[1].toInt(&ok);
        // Special kinds must lie in [0, kAddableSpecialKinds).
        if (!ok || kind < 0 || kind >= kAddableSpecialKinds)
            return std::nullopt;
        return PaletteChoice{PaletteChoice::Kind::SpecialObject, kind};
    }
    // Objects and enemies share the hex parse. A valid code under an unknown kind word still fails
    // at the end.
    const std::optional<int> code = ReadHexTypeCode(words[1]);
    if (!code)
        return std::nullopt;
    if (words[0] == QLatin1String("object"))
        return PaletteChoice{PaletteChoice::Kind::Object, *code};
    if (words[0] == QLatin1String("enemy"))
        return PaletteChoice{PaletteChoice::Kind::Enemy, *code};
    return std::nullopt;
}

QString PaletteDock::MimeType()
{
    return QStringLiteral("application/x-reshaper-palette-entry");
}

PaletteDock::PaletteDock(Editor &editor, UserPrompts &prompts, QWidget *parent)
    : QDockWidget(tr("Palette"), parent), m_editor(editor), m_prompts(prompts)
{
    // The widgets must exist before they are connected, and Refresh then fills them.
    CreateWidgets();
    ConnectWidgets();
    Refresh();
}

void PaletteDock::CreateWidgets()
{
    setObjectName(QStringLiteral("palette"));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    m_filter = new QLineEdit(content);
    m_filter->setObjectName(QStringLiteral("PaletteFilter"));
    m_filter->setPlaceholderText(tr("Filter: name or hex code"));
    m_filter->setClearButtonEnabled(true);
    layout->addWidget(m_filter);
    m_tabs = new QTabWidget(content);
    m_objects = new EntryList(m_tabs);
    m_objects->setObjectName(QStringLiteral("PaletteObjects"));
    m_enemies = new EntryList(m_tabs);
    m_enemies->setObjectName(QStringLiteral("PaletteEnemies"));
    m_tabs->addTab(m_objects, tr("Objects"));
    m_tabs->addTab(m_enemies, tr("Enemies"));
    layout->addWidget(m_tabs, 1);
    setWidget(content);
}

void PaletteDock::ConnectWidgets()
{
    connect(m_filter, &QLineEdit::textChanged, this, &PaletteDock::ApplyFilter);
    // itemClicked fires on every click, even on the already-selected entry, which ItemClicked
    // needs in order to drop the pick.
    for (QListWidget *list : {m_objects, m_enemies})
        connect(list, &QListWidget::itemClicked, this, &PaletteDock::ItemClicked);
    // The palette follows the area: its world, its look, its colours and its object set.
    connect(&m_editor, &Editor::Changed, this, &PaletteDock::Refresh);
}

void PaletteDock::AttachView(QWidget *view, CellAtFunction cellAt)
{
    // Reattaching first removes the old filter and shortcut so that no view is handled twice. A
    // null view just detaches.
    if (m_view)
        m_view->removeEventFilter(this);
    delete m_escape;
    m_escape = nullptr;
    m_view = view;
    m_cellAt = std::move(cellAt);
    if (!view)
        return;
    view->installEventFilter(this);
    // Without this, palette drags would never deliver DragEnter or Drop to the filter.
    view->setAcceptDrops(true);
    // Escape anywhere in the view's window drops the pick; only while there is one.
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), view->window());
    m_escape->setContext(Qt::WindowShortcut);
    // The shortcut is enabled only while there is a pick, so at other times Escape goes elsewhere.
    m_escape->setEnabled(m_choice.has_value());
    connect(m_escape, &QShortcut::activated, this, [this] { Pick(std::nullopt); });
}

QListWidgetItem *PaletteDock::ItemOf(const PaletteChoice &choice) const
{
    QListWidget *list = choice.IsEnemy() ? m_enemies : m_objects;
    const QString text = ChoiceToText(choice);
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(kChoiceRole).toString() == text)
            return list->item(i);
    return nullptr;
}

void PaletteDock::Pick(std::optional<PaletteChoice> choice)
{
    m_choice = choice;
    // Both lists are cleared and then only the matching item is selected, so at most one entry
    // shows as picked across the tabs. A choice with no listed item stays picked with nothing
    // selected.
    for (QListWidget *list : {m_objects, m_enemies})
        list->clearSelection();
    if (choice) {
        if (QListWidgetItem *item = ItemOf(*choice)) {
            item->setSelected(true);
            item->listWidget()->setCurrentItem(item);
        }
    }
    if (m_escape)
        m_escape->setEnabled(choice.has_value());
    if (m_view) {
        // The cross cursor over the view marks placing mode.
        if (choice)
            m_view->setCursor(Qt::CrossCursor);
        else
            m_view->unsetCursor();
    }
    Q_EMIT ChoiceChanged();
}

void PaletteDock::ItemClicked(QListWidgetItem *item)
{
    const std::optional<PaletteChoice> choice = ChoiceOfItem(item);
    // A click on the picked entry drops the pick.
    Pick(choice == m_choice ? std::nullopt : choice);
}

bool PaletteDock::AddAt(const PaletteChoice &choice, QPoint cell)
{
    // Returns false so that callers know nothing was placed.
    if (!m_editor.IsStarted())
        return false;
    const AddRequest request{choice, cell};
    // With a context set, the whole add goes through AddOrOfferRoom and its answer is returned
    // unchanged.
    if (m_context)  // a refusal for the area's room offers to make room
        return AddOrOfferRoom(*m_context, window(), request);
    Outcome added = Outcome::Success();
    // The add runs inside the editor's Edit under a step name. The lambda keeps the Outcome so
    // that a refusal can be reported afterwards.
    m_editor.Edit(AddStepName(m_editor.Document(), request),
                  [&](EditorState &s) { added = AddItem(s, s.View, request); });
    if (!added)
        m_prompts.ShowMessage(
            window(), choice.IsEnemy() ? CantAddEnemyCaption() : CantAddObjectCaption(),
            added.Message, choice.IsEnemy() ? MessageKind::Plain : MessageKind::Information);
    return bool(added);
}

void PaletteDock::Refresh()
{
    if (!m_editor.IsStarted())
        return;
    // When Update returns false, the lists are left as they are.
    if (!m_pictures.Update(m_editor.State(), m_editor.State().View, m_editor.Sheets(),
                           m_editor.Tables(), m_editor.Names()))
        return;
    Fill(m_objects, m_pictures.Objects());
    Fill(m_enemies, m_pictures.Enemies());
    // Fill replaced every item, so the filter and the pick's selection must be applied again to
    // the new ones.
    ApplyFilter();
    if (m_choice)
        if (QListWidgetItem *item = ItemOf(*m_choice))
            item->setSelected(true);
}

void PaletteDock::Fill(QListWidget *list, const QList<TypeEntry> &entries)
{
    list->clear();
    for (const TypeEntry &entry : entries) {
        // The shown text is the code, two spaces, then the name.
        auto *item = new QListWidgetItem(QIcon(IconOf(entry.Picture)),
                                         entry.Code + QStringLiteral("  ") + entry.Name, list);
        item->setData(kChoiceRole, ChoiceToText(entry.Choice));
        item->setData(kNameRole, entry.Name);
        item->setData(kCodeRole, entry.Code);
        item->setToolTip(entry.Name);
    }
}

void PaletteDock::ApplyFilter()
{
    const QString text = m_filter->text().trimmed();
    // The filter is also tried as a hex type code. Specials are left out of that match because
    // their code is a decimal kind.
    const std::optional<int> code = ReadHexTypeCode(text);
    for (QListWidget *list : {m_objects, m_enemies})
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            const std::optional<PaletteChoice> choice = ChoiceOfItem(item);
            const bool codeMatches = code && choice &&
                                     choice->Of != PaletteChoice::Kind::SpecialObject &&
                                     choice->Code == *code;
            // An empty filter shows everything. Otherwise an entry stays if its code equals the
            // hex value, or if its name or code text contains the filter, ignoring case.
            const bool matches =
                text.isEmpty() || codeMatches ||
                item->data(kNameRole).toString().contains(text, Qt::CaseInsensitive) ||
                item->data(kCodeRole).toString().contains(text, Qt::CaseInsensitive);
            item->setHidden(!matches);
        }
}

void PaletteDock::keyPressEvent(QKeyEvent *event)
{
    // Escape with the keys in the dock drops the pick; without a pick it passes on to the dock.
    if (event->key() == Qt::Key_Escape && m_choice) {
        Pick(std::nullopt);
        event->accept();
        return;
    }
    QDockWidget::keyPressEvent(event);
}

bool PaletteDock::eventFilter(QObject *watched, QEvent *event)
{
    // Only events on the attached view are examined; true keeps them from the view.
    if (watched == m_view && m_view && ViewEvent(event))
        return true;
    return QDockWidget::eventFilter(watched, event);
}

bool PaletteDock::ViewEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A click on the view gives the keys back to the view's commands from the filter box.
        if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
            m_view->window()->setFocus(Qt::MouseFocusReason);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Without a pick, or for any other button, the view handles the click itself.
        if (!m_choice || mouse->button() != Qt::LeftButton)
            return false;
        const std::optional<QPoint> cell = m_cellAt ? m_cellAt(mouse->position()) : std::nullopt;
        // With Ctrl the click selects as it does without a pick: the pick does not get in the
        // way of choosing what to move.
        if (mouse->modifiers() & Qt::ControlModifier)
            return false;
        // Fast clicks come as double clicks: each one places.
        if (cell)
            AddAt(*m_choice, *cell);
        // The press was eaten, so the moves and the release that follow are eaten too; otherwise
        // the view would see a drag or release with no press.
        m_swallowing = true;
        return true;
    }
    case QEvent::Enter:
        // The pointer over the view gives the keys back to the view's commands from the filter
        // box and the lists.
        if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
            m_view->window()->setFocus(Qt::OtherFocusReason);
        return false;
    case QEvent::MouseMove: return m_swallowing;
    case QEvent::MouseButtonRelease:
        if (!m_swallowing)
            return false;
        m_swallowing = false;
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        const QMimeData *data = drag->mimeData();
        if (!data || !data->hasFormat(MimeType()))
            return false;
        // A drag is accepted only over a cell with readable text. It is ignored otherwise, yet
        // consumed in both cases because it carries the palette's type.
        const bool onCell = m_cellAt && m_cellAt(drag->position()).has_value() &&
                            ChoiceFromText(QString::fromUtf8(data->data(MimeType())));
        if (onCell)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QMimeData *data = drop->mimeData();
        if (!data || !data->hasFormat(MimeType()))
            return false;
        const std::optional<PaletteChoice> choice =
            ChoiceFromText(QString::fromUtf8(data->data(MimeType())));
        const std::optional<QPoint> cell = m_cellAt ? m_cellAt(drop->position()) : std::nullopt;
        // A drop off the cells or with unreadable text is consumed without being accepted.
        if (choice && cell) {
            AddAt(*choice, *cell);
            drop->acceptProposedAction();
        }
        return true;
    }
    default: return false;
    }
}

}  // namespace reshaper
