// libFuzzer target for editing: a sequence of edits on one area of an image with the shapes of
// real images (real_shapes.h), through the functions behind the window's keys, mouse, dialogs
// and menu entries, then a save. What the encoder accepts reads back as the document in stream
// order: objects sorted by row within their layer with special objects other than pointers on
// the last row of their page, enemies sorted by page, positions as the editor shows them, except
// that a special object has no row of its own (it reads back with its kind, page and
// parameters). A second save of what was read back reads back the same way, and areas that share
// no data with the edited one read as before.
//
//   [0]     area (modulo 210)
//   rest    edits: an operation byte, then the bytes it takes (see Edit)

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/area/data_sharing.h"
#include "core/area/forms.h"
#include "core/area/property_tables.h"
#include "core/datatools/data_blocks.h"
#include "core/editing/add_delete.h"
#include "core/editing/area_io.h"
#include "core/editing/edit_commands.h"
#include "core/editing/header_edit.h"
#include "core/editing/mouse_commands.h"
#include "core/rom/rom_file.h"
#include "edit_scene.h"
#include "real_shapes.h"

#include <cstdlib>

using namespace reshaper;

namespace {

struct Base {
    QByteArray Bytes;
    RomTables Tables;
    std::vector<AreaDocument> Areas;
};

const Base &BaseImage()
{
    static const Base base = [] {
        Base b;
        b.Bytes = fuzzing::RealShapesImage().Build();
        const RomFile rom = RomFile::FromBytes(b.Bytes);
        if (!FillAreaTables(b.Tables, rom))
            std::abort();
        for (int a = 0; a < kAreaCount; ++a)
            b.Areas.push_back(DecodeArea(rom, b.Tables.Addresses, a, RomVariant::NesCartridge));
        return b;
    }();
    return base;
}

const PropertyTables &Tables()
{
    static const PropertyTables tables = BuildPropertyTables();
    return tables;
}

struct Reader {
    const std::uint8_t *Data;
    std::size_t Size;
    std::size_t At = 0;

    bool More() const { return At < Size; }
    int Next() { return At < Size ? Data[At++] : 0; }
    /** A box's text: a number around zero, now and then one far out or with a fraction. */
    QString Box()
    {
        const int kind = Next();
        const int value = std::int8_t(Next());
        if (kind % 8 == 0)
            return QString::number(value * 1000 + Next());
        if (kind % 8 == 1)
            return QStringLiteral("%1.%2").arg(value).arg(Next() % 10);
        return QString::number(value);
    }
};

constexpr ViewCommand kCommands[] = {
    ViewCommand::SwitchTarget,     ViewCommand::ScrollBack,      ViewCommand::ScrollForward,
    ViewCommand::ScrollBackScreen, ViewCommand::ScrollForwardScreen,
    ViewCommand::SelectPrevious,   ViewCommand::SelectNext,      ViewCommand::MoveDown,
    ViewCommand::MoveLeft,         ViewCommand::MoveRight,       ViewCommand::MoveUp,
    ViewCommand::NextType,         ViewCommand::PreviousType,    ViewCommand::NextTypeRow,
    ViewCommand::PreviousTypeRow,
};

void Edit(EditScene &state, Reader &in)
{
    AreaDocument &doc = state.Document;
    ViewState &view = state.View;
    switch (in.Next() % 10) {
    case 0: {
        // As the "Add objects" dialog reads its boxes.
        const int category = in.Next() % (1 + kAddableSpecialKinds) - 1;
        AddRequest request;
        request.What = category == kNormalObjectCategory
                           ? PaletteChoice{PaletteChoice::Kind::Object, TypeFromBox(in.Box())}
                           : PaletteChoice{PaletteChoice::Kind::SpecialObject, category};
        const int x = ReadBoxNumber(in.Box());
        request.Cell = QPoint(x, ReadBoxNumber(in.Box()));
        request.Layer = ReadBoxNumber(in.Box());
        AddItem(state, state.View, request);
        break;
    }
    case 1:
        view.ScrollX = in.Next();
        view.ScrollY = in.Next();
        ClampViewForRedraw(state, state.View);
        AddEnemy(state, state.View);
        break;
    case 2:
        view.EditTarget = in.Next() & 1;
        DeleteSelected(state, state.View);
        break;
    case 3:
        if (in.Next() % 16 == 0)
            DeleteAll(state, state.View);
        break;
    case 4: {
        // The header dialog: one list or the scroll bar changed, or a cell flipped.
        HeaderDialogValues values = HeaderDialogValuesOf(doc.HeaderBits);
        const int field = in.Next();
        const int value = in.Next();
        switch (field % 6) {
        case 0: values.Scrolling = value % 2; break;
        case 1: values.LevelColours = value % 8; break;
        case 2: values.EnemyColours = value % 4; break;
        case 3: values.Music = value % 4; break;
        case 4: values.LevelLength = value % 16; break;
        default:
            if (HeaderBitHasCell(value % 32))
                values.Bits[std::size_t(value % 32)] ^= 1;
            break;
        }
        ApplyHeaderEdit(state, state.View, HeaderFromDialog(values));
        break;
    }
    case 5: {
        const int command = in.Next();
        const bool second = in.Next() & 1;
        RunViewCommand(state, state.View, Tables(), kCommands[command % std::size(kCommands)],
                       second);
        break;
    }
    case 6:
        view.EditTarget = in.Next() & 1;
        view.SelectedObject = in.Next() % (doc.ObjectCount() + 1);
        view.SelectedEnemy = in.Next() % (doc.EnemyCount() + 1);
        break;
    case 7: {
        // A drag with the mouse: press, then move with the left button held.
        QPoint grab;
        const QPointF press(in.Next() * 4, in.Next() * 4);
        const QPointF to(in.Next() * 4 - 256, in.Next() * 4 - 256);
        PressOnView(state, state.View, Tables(), press, grab);
        MoveOverView(state, state.View, Tables(), to, Qt::LeftButton, grab);
        break;
    }
    case 8: RefreshArea(doc, view); break;
    default:
        view.ScrollX = in.Next() * 2;
        view.ScrollY = in.Next() * 2;
        ClampViewForRedraw(state, state.View);
        break;
    }
    ClampViewForRedraw(state, state.View);
}

/** The document as a save writes it and a load reads it back. */
AreaDocument InStreamOrder(const AreaDocument &doc)
{
    AreaDocument sorted = doc;
    SortIntoStreamOrder(sorted, true);
    ToEditingForm(sorted);
    return sorted;
}

/**
 * A normal object reads back with its type and position. A special object has no row in the
 * stream: it reads back with its kind, its page and its parameters.
 */
bool SameObject(const AreaObject &a, const AreaObject &b, bool vertical)
{
    if (a.IsSpecial != b.IsSpecial || a.X != b.X)
        return false;
    if (!a.IsSpecial)
        return a.Y == b.Y && (a.Type & 255) == b.Type;
    if (vertical && a.Y / 15 != b.Y / 15)
        return false;
    const int params = SpecialParamCount[std::size_t(a.SpecialKind())];
    return (params < 1 || (a.Param1 & 255) == b.Param1) &&
           (params < 2 || (a.Param2 & 255) == b.Param2);
}

void CheckReadBack(const AreaDocument &saved, const AreaDocument &back)
{
    const AreaDocument expected = InStreamOrder(saved);
    if (back.HeaderBits != expected.HeaderBits || back.IsVertical != expected.IsVertical)
        std::abort();
    // Without objects only the end marker is written, which reads back as a kind-15 object.
    const int objects = back.ObjectCount() == 1 && expected.ObjectCount() == 0 &&
                                back.Objects[1].IsSpecial && back.Objects[1].SpecialKind() == 15
                            ? 0
                            : back.ObjectCount();
    if (objects != expected.ObjectCount() || back.EnemyCount() != expected.EnemyCount())
        std::abort();
    for (int n = 1; n <= objects; ++n)
        if (!SameObject(expected.Objects[std::size_t(n)], back.Objects[std::size_t(n)],
                        back.IsVertical))
            std::abort();
    for (int n = 1; n <= back.EnemyCount(); ++n) {
        const AreaEnemy &a = expected.Enemies[std::size_t(n)];
        const AreaEnemy &b = back.Enemies[std::size_t(n)];
        if ((a.Type & 255) != b.Type || a.X != b.X || a.Y != b.Y)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Base &base = BaseImage();
    Reader in{data, size};
    EditScene state;
    state.Rom = base.Tables;
    state.Index = in.Next() % kAreaCount;
    state.Document = base.Areas[std::size_t(state.Index)];
    for (int n = 0; n < 64 && in.More(); ++n)
        Edit(state, in);
    const AreaDocument edited = state.Document;
    if (edited.ObjectCount() > kMaxEntries || edited.EnemyCount() > kMaxEntries ||
        edited.FreeLevelBytes < 0 || edited.FreeEnemyBytes < 0)
        std::abort();

    RomFile rom = RomFile::FromBytes(base.Bytes);
    if (!EncodeArea(edited, RomVariant::NesCartridge, rom))
        return 0;
    const int area = state.Index;
    const AreaDocument back =
        DecodeArea(rom, base.Tables.Addresses, area, RomVariant::NesCartridge);
    CheckReadBack(edited, back);

    // Saving what was read back is accepted and reads back the same way again. (Not always byte
    // for byte: special objects read back on one row, and a second save may put those of one
    // row in another order.)
    RomFile again = RomFile::FromBytes(rom.Bytes());
    if (!EncodeArea(back, RomVariant::NesCartridge, again))
        std::abort();
    CheckReadBack(back, DecodeArea(again, base.Tables.Addresses, area, RomVariant::NesCartridge));

    const DataSharing sharing = FindDataSharing(
        RomFile::FromBytes(base.Bytes), base.Tables.Addresses, area, RomVariant::NesCartridge);
    for (int a = 0; a < kAreaCount; ++a) {
        if (a == area || sharing.Level.contains(a) || sharing.Enemy.contains(a))
            continue;
        if (!ReadsAsBefore(base.Areas[std::size_t(a)],
                           DecodeArea(rom, base.Tables.Addresses, a, RomVariant::NesCartridge)))
            std::abort();
    }
    return 0;
}
