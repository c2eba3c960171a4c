#include "view/editor/editor.h"

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/common/atomic_file.h"
#include "core/datatools/make_room.h"
#include "core/editing/area_io.h"
#include "core/editing/mouse_commands.h"
#include "core/editing/page_skips.h"
#include "core/editing/selection.h"
#include "core/ops/area_ops.h"
#include "core/ops/image_check.h"
#include "core/rom/palettes.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"
#include "core/settings/start_settings.h"
#include "view/artwork/artwork.h"
#include "view/editor/area_edit_command.h"
#include "view/gamelook/game_look.h"

#include <QDir>
#include <QFileInfo>
#include <QUndoStack>

namespace reshaper {

namespace {

constexpr int kUndoLimit = 1000;

/** The document as the encoder would order it, so that the order of the lists makes no difference. */
AreaDocument Normalised(AreaDocument doc)
{
    RefreshDocument(doc);
    return doc;
}

}  // namespace

Editor::Editor(QString settingsPath, QObject *parent)
    : QObject(parent),
      m_settings(std::move(settingsPath)),
      m_sheets(MakeBuiltInSheetSet()),
      m_tables(BuildViewTables()),
      m_names(BuildNameTables())
{
    // Undo and redo reach the document through the commands; the window follows this signal.
    connect(&m_undoGroup, &QUndoGroup::indexChanged, this, &Editor::HistoryMoved);
    connect(&m_undoGroup, &QUndoGroup::cleanChanged, this, &Editor::Changed);
}

Editor::~Editor()
{
    // The stacks' commands refer to this editor: they go first.
    for (auto &[area, stack] : m_stacks)
        delete stack;
}

QString Editor::DefaultRomPathText() const
{
    // Before the first start too: the box that asks for the image offers the stored one.
    return reshaper::DefaultRomPathText(m_state.Rom.RomPath, ReadUserSettings(m_settings));
}

namespace {

/** Reads the image at \a path once and recognises it, with the messages the input box shows. */
Outcome OpenImage(const QString &path, RomFile &rom)
{
    const QFileInfo info(path);
    const QString name = QDir::toNativeSeparators(path);
    if (!info.exists())
        return Outcome::Failure(QStringLiteral("There is no file \"%1\".").arg(name));
    if (info.isDir())
        return Outcome::Failure(QStringLiteral("\"%1\" is a folder, not a ROM image.").arg(name));
    if (Outcome opened = rom.Open(path); !opened)
        return opened;
    if (Outcome recognised = RecogniseImage(rom.Bytes(), VariantFromPath(path)); !recognised)
        return Outcome::Failure(QStringLiteral("\"%1\" is not an image of the game the editor can "
                                               "open: %2.")
                                    .arg(name, recognised.Message));
    return Outcome::Success();
}

}  // namespace

Outcome Editor::CheckRomImage(const QString &path)
{
    RomFile rom;
    return OpenImage(path, rom);
}

Outcome Editor::StartUp(const QString &romPath)
{
    // The image is read once, and recognised, before anything else is looked at.
    RomFile rom;
    if (Outcome opened = OpenImage(romPath, rom); !opened)
        return opened;

    // Everything is read into a copy first, so that a failure leaves the editor as it was.
    EditorState next = m_state;
    next.Document = AreaDocument();
    next.View.Options.PointersFollowDoors = true;
    next.Rom.RomPath = romPath;
    next.Rom.Variant = VariantFromPath(romPath);

    // Every start reads the settings file once, as it is now.
    m_settings.Load();
    m_userSettings = ReadUserSettings(m_settings);
    PrepareSheetsForStartUp(m_sheets);
    next.View.EditTarget = 0;
    next.Document.IsVertical = 1;
    next.Index = m_userSettings.StartArea;
    ApplyStartSettings(m_userSettings, next.View);
    next.Rom.NesColourTable = ReadNesColourTable(BuiltInNesPalette());

    // Temporary files of saves that a kill interrupted go now.
    RemoveStaleTemporaries(romPath);
    if (Outcome read = ReadImageInto(next, rom); !read)
        return read;
    m_started = true;
    TakeImage(std::move(next), rom);
    return Outcome::Success();
}

Outcome Editor::ReadImageInto(EditorState &next, const RomFile &rom) const
{
    if (Outcome read = ReadPalettes(next.Rom, rom); !read)
        return read;
    return reshaper::LoadArea(next, next.View, rom);
}

void Editor::TakeImage(EditorState &&next, const RomFile &rom)
{
    m_state = std::move(next);
    m_fingerprint = FingerprintOf(m_state.Rom.RomPath, rom.Bytes());
    // Another program may have changed the graphics and tables the game look reads.
    LoadGameLook(m_sheets, rom.Bytes(), m_state.Rom.Variant);
    m_drag = MouseDrag();
    DropAllHistory();
    ActivateHistory();
    RememberSavedDocument();
    InvalidateColouring(m_sheets);
    RecolourSheets(m_sheets, m_state, m_state.View);
    Redraw();
    Q_EMIT Changed();
}

Outcome Editor::ShutDown()
{
    KeepExitSettings(m_state.Rom.RomPath, m_state.Index, m_state.View, m_userSettings);
    WriteUserSettings(m_userSettings, m_settings);
    return m_settings.Save();
}

Outcome Editor::LoadArea()
{
    EditorState next = m_state;
    if (Outcome loaded = reshaper::LoadArea(next, next.View); !loaded)
        return loaded;
    m_state = std::move(next);
    ActivateHistory();
    RememberSavedDocument();
    RecolourSheets(m_sheets, m_state, m_state.View);
    Redraw();
    Q_EMIT Changed();
    return Outcome::Success();
}

Outcome Editor::GoToArea(int area)
{
    if (area < 0 || area > kLastAreaIndex)
        return Outcome::Failure(QStringLiteral("There is no area %1.").arg(area));
    const int previous = m_state.Index;
    m_state.Index = area;
    Outcome loaded = LoadArea();
    if (!loaded)
        m_state.Index = previous;
    return loaded;
}

Outcome Editor::Save()
{
    return Save(WriteOptions()).ToOutcome();
}

ImageWriteOptions Editor::WriteOptions()
{
    ImageWriteOptions options;
    options.RestorePoints = &m_restorePoints;
    if (m_fingerprint.IsValid())
        options.Expected = m_fingerprint;
    options.Variant = m_state.Rom.Variant;
    return options;
}

void Editor::RememberWrite(const WriteResult &result)
{
    if (result.Status == WriteStatus::Written)
        m_fingerprint = result.Now;
}

WriteResult Editor::Save(const ImageWriteOptions &options)
{
    const AreaDocument before = m_state.Document;
    ViewState selection = m_state.View;
    WriteResult saved = SaveAreaToImage(m_state, options);
    if (!saved)
        return saved;
    // The save sorts the lists: the same items stay selected.
    FollowSelection(before, m_state.Document, selection);
    m_state.View.SelectedObject = selection.SelectedObject;
    m_state.View.SelectedEnemy = selection.SelectedEnemy;
    m_state.View.SelectedObjects = selection.SelectedObjects;
    m_state.View.SelectedEnemies = selection.SelectedEnemies;
    RememberWrite(saved);
    UndoStack().setClean();
    RememberSavedDocument();
    RecolourSheets(m_sheets, m_state, m_state.View);
    Redraw();
    Q_EMIT Changed();
    return saved;
}

Outcome Editor::ReloadImage()
{
    const QString romPath = m_state.Rom.RomPath;
    RomFile rom;
    if (Outcome opened = rom.Open(romPath); !opened)
        return opened;
    if (Outcome recognised = RecogniseImage(rom.Bytes(), m_state.Rom.Variant); !recognised)
        return Outcome::Failure(QStringLiteral("\"%1\" is not an image of the game the editor can "
                                               "open: %2.")
                                    .arg(QDir::toNativeSeparators(romPath), recognised.Message));
    EditorState next = m_state;
    if (Outcome read = ReadImageInto(next, rom); !read)
        return read;
    TakeImage(std::move(next), rom);
    return Outcome::Success();
}

Outcome Editor::ReloadRomTables()
{
    RomFile rom;
    if (Outcome opened = rom.Open(m_state.Rom.RomPath); !opened)
        return opened;
    RomTables tables = m_state.Rom;
    if (Outcome read = ReadPalettes(tables, rom); !read)
        return read;
    if (Outcome filled = FillAreaTables(tables, rom); !filled)
        return filled;
    m_state.Rom = std::move(tables);
    // The game-wide editors may have changed the palettes and graphics the game look reads.
    LoadGameLook(m_sheets, rom.Bytes(), m_state.Rom.Variant);
    InvalidateColouring(m_sheets);
    RecolourSheets(m_sheets, m_state, m_state.View);
    Redraw();
    Q_EMIT Changed();
    return Outcome::Success();
}

void Editor::Redraw()
{
    ClampViewForRedraw(m_state, m_state.View);
    // Palettes set in the state for a moment (the palette editor shows its edits) recolour too.
    if (m_sheets.AppliedPalettes != m_state.Rom.LevelPalettes)
        RecolourSheets(m_sheets, m_state, m_state.View);
    UpdateLevelView(m_state, m_state.View, m_view, m_sheets, m_tables);
    m_areaStale = true;  // drawn when the window asks for it (Area)
}

const AreaPicture &Editor::Area(const QRect &cells)
{
    // Pages left out of a partial update are drawn when a later call asks for them.
    if (m_started && (m_areaStale || m_areaPartial)) {
        UpdateAreaPicture(m_state, m_state.View, m_area, m_sheets, m_tables, cells);
        m_areaStale = false;
        m_areaPartial = !cells.isNull();
    }
    return m_area;
}

AreaSnapshot Editor::Snapshot() const
{
    return {m_state.Document,        m_state.View.SelectedObject,  m_state.View.SelectedEnemy,
            m_state.View.EditTarget, m_state.View.SelectedObjects, m_state.View.SelectedEnemies};
}

bool Editor::Edit(const QString &name, const std::function<void(EditorState &)> &edit,
                  const MergeKey &merge)
{
    return Apply(
        [&](EditorState &s) {
            edit(s);
            return name;
        },
        merge);
}

bool Editor::Apply(const std::function<QString(EditorState &)> &edit, const MergeKey &merge)
{
    AreaSnapshot before = Snapshot();
    const int colourSet = LevelColourSet(m_state.Document);
    const QString name = edit(m_state);
    const bool changed = m_state.Document != before.Document;
    // Objects placed beyond the level data's reach get their page skips in the same step; a
    // drag gets them when it ends (MouseRelease), not one for every page it passes.
    const int skips = changed && merge.Of != MergeKey::Kind::Drag
                          ? AddPageSkips(m_state.Document, m_state.View.SelectedObject,
                                         &m_state.View.SelectedObjects)
                          : 0;
    if (LevelColourSet(m_state.Document) != colourSet)
        RecolourSheets(m_sheets, m_state, m_state.View);
    if (!changed) {
        Redraw();
        Q_EMIT Changed();
        return false;
    }
    // The push runs HistoryMoved, which redraws and tells the window.
    UndoStack().push(new AreaEditCommand(*this, name, std::move(before), Snapshot(), merge));
    if (skips > 0)
        Q_EMIT StatusNote(PageSkipNote(skips));
    return true;
}

void Editor::TakeNewPlace(const AreaDocument &there)
{
    reshaper::TakeNewPlace(m_state.Document, there);
    reshaper::TakeNewPlace(m_savedDocument, there);
    UpdateUnsaved();
    Redraw();
    Q_EMIT Changed();
}

void Editor::Refresh()
{
    Edit(tr("Refresh"), [](EditorState &s) {
        const AreaDocument before = s.Document;
        RefreshArea(s.Document, s.View);
        FollowSelection(before, s.Document, s.View);
    });
}

CommandResult Editor::Command(ViewCommand command, bool secondParameter, bool autoRepeat)
{
    CommandResult r;
    const int target = m_state.View.EditTarget;
    MergeKey merge;
    merge.Of = MergeKey::Kind::KeyRepeat;
    merge.Serial = quint64(command) | (quint64(secondParameter) << 32);
    merge.AutoRepeat = autoRepeat;
    merge.Target = target;
    merge.Index = target == 0 ? m_state.View.SelectedObject : m_state.View.SelectedEnemy;
    // The step's name depends on what the key did.
    Apply(
        [&](EditorState &s) {
            r = RunViewCommand(s, s.View, m_tables.Properties, command, secondParameter);
            return EditName(r.Edit, r.EditIndex);
        },
        merge);
    return r;
}

CommandResult Editor::MousePress(QPointF pixel, Qt::KeyboardModifiers modifiers)
{
    ++m_dragSerial;
    m_pointerPixel = pixel;
    CommandResult r;
    Edit(QString(), [&](EditorState &s) {
        r = PressOnView(s, s.View, m_tables.Properties, pixel, modifiers, m_drag);
    });
    return r;
}

CommandResult Editor::MouseMove(QPointF pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers)
{
    m_pointerPixel = pixel;
    CommandResult r;
    if (buttons != Qt::LeftButton || m_drag.Of == MouseDrag::Kind::None) {
        // Hovering changes nothing: the picture stays as it is.
        return MoveOverView(m_state, m_state.View, m_tables.Properties, pixel, buttons, m_drag);
    }
    if (m_drag.Of == MouseDrag::Kind::Band) {
        const std::optional<QRect> before = m_drag.Band();
        r = MoveOverView(m_state, m_state.View, m_tables.Properties, pixel, buttons, m_drag);
        if (m_drag.Band() != before)
            Q_EMIT Changed();  // the view paints the band
        return r;
    }
    const int target = m_drag.Target;
    const int count = int(m_drag.Items.size());
    const MergeKey merge = DragMerge(target, m_drag.Grabbed);
    const QString name =
        count > 1
            ? EditName(target == 0 ? EditKind::MoveObjects : EditKind::MoveEnemies, count)
            : EditName(target == 0 ? EditKind::MoveObject : EditKind::MoveEnemy, m_drag.Grabbed);
    Edit(
        name,
        [&](EditorState &s) {
            r = MoveOverView(s, s.View, m_tables.Properties, pixel, buttons, m_drag);
        },
        merge);
    return r;
}

MergeKey Editor::DragMerge(int target, int index) const
{
    MergeKey merge;
    merge.Of = MergeKey::Kind::Drag;
    merge.Serial = m_dragSerial;
    merge.Target = target;
    merge.Index = index;
    return merge;
}

void Editor::MouseRelease(Qt::KeyboardModifiers)
{
    // The page skips the dragged object needs where it was dropped join the drag's step.
    AreaDocument probe = m_state.Document;
    int probeSelection = m_state.View.SelectedObject;
    if (m_started && AddPageSkips(probe, probeSelection) > 0) {
        const int target = m_state.View.EditTarget;
        const MergeKey merge = DragMerge(target, target == 0 ? m_state.View.SelectedObject
                                                             : m_state.View.SelectedEnemy);
        int skips = 0;
        Edit(
            EditName(target == 0 ? EditKind::MoveObject : EditKind::MoveEnemy, merge.Index),
            [&skips](EditorState &s) {
                skips = AddPageSkips(s.Document, s.View.SelectedObject, &s.View.SelectedObjects);
            },
            merge);
        Q_EMIT StatusNote(PageSkipNote(skips));
    }
    ++m_dragSerial;
    if (m_drag.Of != MouseDrag::Kind::Band) {
        m_drag = MouseDrag();
        return;
    }
    // A band selects: no step of the history, but the window shows the new selection.
    Edit(QString(), [&](EditorState &s) { ReleaseOnView(s, s.View, m_tables.Properties, m_drag); });
}

CommandResult Editor::ContextPress(QPointF pixel)
{
    ++m_dragSerial;
    m_drag = MouseDrag();
    m_pointerPixel = pixel;
    CommandResult r;
    Edit(QString(),
         [&](EditorState &s) { r = ContextPressOnView(s, s.View, m_tables.Properties, pixel); });
    return r;
}

std::optional<QPoint> Editor::PointerCell() const
{
    if (!m_pointerPixel)
        return std::nullopt;
    return TileAtPixel(m_state.View, *m_pointerPixel);
}

QList<QRect> Editor::SelectionCells() const
{
    return reshaper::SelectionCells(m_state, m_state.View, m_tables.Properties);
}

void Editor::FlipHeaderBit(int bit)
{
    if (bit < 0 || bit >= 32)
        return;
    Edit(tr("Change header bit %1").arg(bit), [bit](EditorState &s) {
        std::uint8_t &value = s.Document.HeaderBits[std::size_t(bit)];
        value = value ? 0 : 1;
    });
}

void Editor::SetOptions(const ViewOptions &options)
{
    m_state.View.Options = options;
    Redraw();
    Q_EMIT Changed();
}

void Editor::ShowGameLookOf(const QByteArray &image)
{
    LoadGameLook(m_sheets, image, m_state.Rom.Variant);
}

void Editor::ShowGameGraphicsOf(const QByteArray &image, qint64 from, qint64 to)
{
    if (!m_sheets.Game || !m_sheets.Game->Usable()) {
        LoadGameLook(m_sheets, image, m_state.Rom.Variant);
        return;
    }
    if (m_sheets.Game->TakeImageBytes(image, from, to))
        ++m_sheets.Generation;  // every picture drawn from the look is drawn again
}

QString Editor::GameLookNote() const
{
    if (!m_started || !m_state.View.Options.GameLook || !m_sheets.Game || m_sheets.Game->Usable())
        return {};
    return tr("Drawn with the editor artwork: %1.").arg(m_sheets.Game->Reason());
}

QUndoStack &Editor::UndoStack()
{
    QUndoStack *&stack = m_stacks[m_state.Index];
    if (!stack) {
        stack = new QUndoStack(this);
        // A step keeps two snapshots of the area (about 26 KB for 400 objects): a thousand steps
        // an area is history enough.
        stack->setUndoLimit(kUndoLimit);
        m_undoGroup.addStack(stack);
    }
    return *stack;
}

void Editor::Undo()
{
    UndoStack().undo();
}

void Editor::Redo()
{
    UndoStack().redo();
}

void Editor::DropHistory(int area)
{
    const auto found = m_stacks.find(area);
    if (found == m_stacks.end())
        return;
    QUndoStack *stack = found->second;
    m_stacks.erase(found);
    m_undoGroup.removeStack(stack);
    delete stack;
    if (area == m_state.Index && m_started)
        ActivateHistory();
}

void Editor::DropAllHistory()
{
    for (auto &[area, stack] : m_stacks) {
        m_undoGroup.removeStack(stack);
        delete stack;
    }
    m_stacks.clear();
}

void Editor::ActivateHistory()
{
    QUndoStack &stack = UndoStack();
    // The area was just read from the file, which holds it as it was last saved: the history
    // goes back to that point without touching the document. Changes that were discarded stay
    // there to be redone.
    if (!stack.isClean()) {
        m_silent = true;
        if (stack.cleanIndex() >= 0)
            stack.setIndex(stack.cleanIndex());
        else
            stack.clear();
        m_silent = false;
    }
    m_undoGroup.setActiveStack(&stack);
}

void Editor::HistoryMoved()
{
    if (m_silent || !m_started)
        return;
    UpdateUnsaved();
    Redraw();
    Q_EMIT Changed();
}

void Editor::RestoreSnapshot(const AreaSnapshot &snapshot)
{
    AreaDocument doc = snapshot.Document;
    CopyPlacement(doc, m_state.Document);
    const int colourSet = LevelColourSet(m_state.Document);
    m_state.Document = std::move(doc);
    m_state.View.SelectedObject = snapshot.SelectedObject;
    m_state.View.SelectedEnemy = snapshot.SelectedEnemy;
    m_state.View.EditTarget = snapshot.EditTarget;
    m_state.View.SelectedObjects = snapshot.SelectedObjects;
    m_state.View.SelectedEnemies = snapshot.SelectedEnemies;
    if (LevelColourSet(m_state.Document) != colourSet)
        RecolourSheets(m_sheets, m_state, m_state.View);
    // The stack tells the window (indexChanged) once its index has moved.
}

void Editor::RememberSavedDocument()
{
    m_savedDocument = Normalised(m_state.Document);
    m_unsaved = false;
}

void Editor::UpdateUnsaved()
{
    m_unsaved = m_started && Normalised(m_state.Document) != m_savedDocument;
}

}  // namespace reshaper
