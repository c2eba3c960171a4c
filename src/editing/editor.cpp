/*
 * The editor's front object: it owns the editor state, the settings file, the sprite sheets, the
 * view and name tables, and a normalised copy of the last loaded or saved document. StartUp and
 * LoadArea build a new state in a copy and commit it only when every read succeeded. After each
 * commit or save they recolour the sheets, redraw, and remember the document, and
 * HasUnsavedChanges compares against that copy. Key and mouse input go to command functions that
 * change m_state in place, followed by a redraw. ShutDown writes the exit settings through
 * m_settings.
 */
#include "editing/editor.h"

#include "core/area_codec.h"
#include "core/rom_file.h"
#include "core/rom_layout.h"
#include "core/startup.h"
#include "editing/mouse_commands.h"
#include "editing/status_text.h"
#include "view/artwork.h"

#include <QDir>
#include <QFileInfo>

namespace reshaper {

namespace {

/** The document as the encoder would see it, so that order and form make no difference. */
AreaDocument Normalised(AreaDocument doc)
{
    // Stream order and normalised enemy coordinates are applied to both sides of the comparison,
    // so two documents that would encode the same compare equal.
    SortIntoStreamOrder(doc, false);
    NormaliseEnemyCoordinates(doc);
    return doc;
}

}  // namespace

// The settings file is only named here; SettingsFile reads it on its first use.
Editor::Editor(QString settingsPath)
    : m_settings(std::move(settingsPath)),
      m_sheets(MakeBuiltInSheetSet()),
      m_tables(BuildViewTables()),
      m_names(BuildNameTables())
{
}

QString Editor::DefaultRomPathText() const { return reshaper::DefaultRomPathText(m_state, m_settings); }

RomCheck Editor::CheckRomImage(const QString &path)
{
    // The checks run from cheapest to dearest: existence, folder, zero size, then opening. Only a
    // missing or empty file is MissingOrEmpty; every other failure is Unusable.
    const QFileInfo info(path);
    const QString name = QDir::toNativeSeparators(path);
    if (!info.exists())
        return {RomCheck::Verdict::MissingOrEmpty, QStringLiteral("There is no file \"%1\".").arg(name)};
    if (info.isDir())
        return {RomCheck::Verdict::Unusable,
                QStringLiteral("\"%1\" is a folder, not a ROM image.").arg(name)};
    if (info.size() == 0)
        return {RomCheck::Verdict::MissingOrEmpty, QStringLiteral("The file \"%1\" is empty.").arg(name)};
    RomFile rom;
    if (Outcome opened = rom.Open(path); !opened)
        return {RomCheck::Verdict::Unusable, opened.Message};
    const RomVariant variant = VariantFromPath(path);
    const qint64 required = RequiredImageSize(variant);
    // The minimum size depends on the variant, which comes from the path alone, not from the
    // file's contents.
    if (rom.Size() < required)
        return {RomCheck::Verdict::Unusable,
                QStringLiteral("\"%1\" is not a ROM image of the game: it holds %2 bytes, and a %3 "
                               "image holds at least %4.")
                    .arg(name)
                    .arg(rom.Size())
                    .arg(VariantName(variant))
                    .arg(required)};
    return {};
}

Outcome Editor::StartUp(const QString &romPath)
{
    // Everything is read into a copy first, so that a failure leaves the editor as it was.
    EditorState next = m_state;
    next.Document = AreaDocument();
    // PointersFollowDoors is set on before the settings are read, so ReadStartSettings can still
    // turn it off.
    next.Options.PointersFollowDoors = true;
    next.RomPath = romPath;
    next.Variant = VariantFromPath(romPath);

    PrepareSheetsForStartUp(m_sheets);
    next.EditTarget = 0;
    next.Document.IsVertical = 1;
    ReadStartSettings(next, m_settings);
    next.NesColourTable = ReadNesColourTable(BuiltInNesPalette());

    RomFile rom;
    if (Outcome opened = rom.Open(romPath); !opened)
        return opened;
    if (Outcome read = ReadPalettes(next, rom); !read)
        return read;
    if (Outcome loaded = reshaper::LoadArea(next, rom); !loaded)
        return loaded;

    // Only here does the editor take the new state; every earlier return leaves m_state as it was.
    m_state = std::move(next);
    m_dragOffset = QPoint();
    m_started = true;
    RecolourSheets(m_sheets, m_state);
    Redraw();
    RememberLoadedDocument();
    return Outcome::Success();
}

Outcome Editor::ShutDown() const { return WriteExitSettings(m_state, m_settings); }

Outcome Editor::LoadArea()
{
    EditorState next = m_state;
    // A failed load leaves the old state, sheets and remembered document untouched.
    if (Outcome loaded = reshaper::LoadArea(next); !loaded)
        return loaded;
    m_state = std::move(next);
    RecolourSheets(m_sheets, m_state);
    Redraw();
    RememberLoadedDocument();
    return Outcome::Success();
}

Outcome Editor::GoToArea(int area)
{
    if (area < 0 || area > kLastAreaIndex)
        return Outcome::Failure(QStringLiteral("There is no area %1.").arg(area));
    // The index is set first because LoadArea reads it from m_state, and it is restored if the
    // load fails.
    const int previous = m_state.AreaIndex;
    m_state.AreaIndex = area;
    Outcome loaded = LoadArea();
    if (!loaded)
        m_state.AreaIndex = previous;
    return loaded;
}

Outcome Editor::Save()
{
    if (Outcome saved = SaveArea(m_state); !saved)
        return saved;
    RecolourSheets(m_sheets, m_state);
    Redraw();
    RememberLoadedDocument();
    return Outcome::Success();
}

void Editor::Refresh()
{
    RefreshArea(m_state);
    Redraw();
}

void Editor::Redraw() { RedrawLevelView(m_state, m_view, m_sheets, m_tables); }

CommandResult Editor::Key(int key, Qt::KeyboardModifiers modifiers)
{
    // Only a key command that reports a change redraws; mouse commands always redraw.
    const CommandResult r = ApplyKey(m_state, m_tables.Properties, key, modifiers);
    if (r.Redraw)
        Redraw();
    return r;
}

CommandResult Editor::MousePress(QPointF pixel)
{
    const CommandResult r = PressOnView(m_state, m_tables.Properties, pixel, m_dragOffset);
    Redraw();
    return r;
}

CommandResult Editor::MouseMove(QPointF pixel, Qt::MouseButtons buttons)
{
    const CommandResult r = MoveOverView(m_state, m_tables.Properties, pixel, buttons, m_dragOffset);
    Redraw();
    return r;
}

void Editor::FlipHeaderBit(int bit)
{
    // Indexes outside 0 to 31 are ignored. Only bits that select level colours recolour the sheets
    // before the redraw.
    if (bit < 0 || bit >= 32)
        return;
    std::uint8_t &value = m_state.Document.HeaderBits[std::size_t(bit)];
    value = value ? 0 : 1;
    if (IsLevelColourBit(bit))
        RecolourSheets(m_sheets, m_state);
    Redraw();
}

void Editor::SetOptions(const ViewOptions &options)
{
    m_state.Options = options;
    Redraw();
}

bool Editor::HasUnsavedChanges() const
{
    // Before the first successful StartUp there is no document, so nothing counts as unsaved.
    return m_started && Normalised(m_state.Document) != m_loadedDocument;
}

void Editor::RememberLoadedDocument() { m_loadedDocument = Normalised(m_state.Document); }

}  // namespace reshaper
