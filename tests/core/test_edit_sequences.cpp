// Random sequences of additions, deletions, moves and type changes on generated areas, each
// saved: the area reads back as edited with the level budget the edits kept, and no byte outside
// the area's level and enemy rooms changes. A refused save writes nothing. Seeded, so a failure
// names the seed that shows it.

#include "core/area/area_codec.h"
#include "core/area/forms.h"
#include "core/area/property_tables.h"
#include "core/common/hex.h"
#include "core/editing/add_delete.h"
#include "core/editing/area_io.h"
#include "core/editing/edit_commands.h"
#include "core/rom/rom_layout.h"
#include "edit_scene.h"
#include "editing_fixture.h"
#include "image_fixture.h"

#include <QRandomGenerator>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

constexpr int kSeeds = 60;
constexpr int kAreasPerImage = 6;

const PropertyTables &Tables()
{
    static const PropertyTables tables = BuildPropertyTables();
    return tables;
}

/** A random area that the encoder can write: rows close together, specials without skips. */
AreaDocument RandomArea(QRandomGenerator &rng, bool vertical)
{
    AreaDocument doc;
    doc.IsVertical = vertical ? 1 : 0;
    SetHeaderField(doc.HeaderBits, 0, 1, vertical ? 0 : 1);
    SetHeaderField(doc.HeaderBits, 16, 4, 7);
    int row = 0;
    int normalRow = 0;  // the level data steps from normal object to normal object
    const int objects = rng.bounded(0, 14);
    for (int n = 0; n < objects; ++n) {
        AreaObject o;
        row = std::min(row + rng.bounded(0, 9), normalRow + 14);
        o.Y = row;
        if (rng.bounded(5) == 0) {
            const int kinds[] = {0, 1, 5, 6};
            o.IsSpecial = true;
            o.Type = kSpecialTypeCode;
            o.X = kinds[rng.bounded(4)];
            o.Param1 = rng.bounded(256);
            o.Param2 = SpecialParamCount[std::size_t(o.X)] == 2 ? rng.bounded(256) : 0;
        } else {
            o.Type = rng.bounded(256);
            o.X = rng.bounded(16);
            normalRow = row;
        }
        doc.Objects.push_back(o);
    }
    ToEditingForm(doc);
    const int enemies = rng.bounded(0, 6);
    for (int n = 0; n < enemies; ++n) {
        const int along = rng.bounded(0, 64);
        const int across = rng.bounded(0, 15);
        doc.Enemies.push_back(vertical ? AreaEnemy{rng.bounded(256), across, along}
                                       : AreaEnemy{rng.bounded(256), along, across});
    }
    return doc;
}

/** One random editing step, as the menus, the dialog and the keyboard make them. */
void RandomStep(QRandomGenerator &rng, EditScene &s)
{
    const int what = rng.bounded(100);
    if (what < 25) {
        // Mostly next to an object already there, as a designer builds; now and then a special
        // object that skips pages or starts a layer, which the save may refuse.
        AddRequest r;
        const int category = rng.bounded(20);
        const int rowless[] = {0, 1, 5, 6};
        const int kind = category < 14 ? kNormalObjectCategory
                         : category < 19 ? rowless[rng.bounded(4)]
                                         : rng.bounded(2, 5);
        r.What = kind == kNormalObjectCategory
                     ? PaletteChoice{PaletteChoice::Kind::Object, rng.bounded(256)}
                     : PaletteChoice{PaletteChoice::Kind::SpecialObject, kind};
        const int count = s.Document.ObjectCount();
        const AreaObject near =
            count > 0 ? s.Document.Objects[std::size_t(rng.bounded(1, count + 1))] : AreaObject{};
        r.Cell = QPoint(near.X + rng.bounded(-2, 3), near.Y + rng.bounded(-2, 3));
        r.Layer = near.Layer;
        AddItem(s, s.View, r);
    } else if (what < 40) {
        AddEnemy(s, s.View);
    } else if (what < 55) {
        s.View.EditTarget = rng.bounded(2);
        DeleteSelected(s, s.View);
    } else if (what < 57) {
        DeleteAll(s, s.View);
    } else if (what < 65) {
        (s.Document.IsVertical ? s.View.ScrollY : s.View.ScrollX) = rng.bounded(0, 5) * 16;
    } else {
        s.View.EditTarget = rng.bounded(2);
        if (s.View.EditTarget == 0 && s.Document.ObjectCount() > 0)
            s.View.SelectedObject = rng.bounded(1, s.Document.ObjectCount() + 1);
        if (s.View.EditTarget == 1 && s.Document.EnemyCount() > 0)
            s.View.SelectedEnemy = rng.bounded(1, s.Document.EnemyCount() + 1);
        const ViewCommand commands[] = {ViewCommand::MoveDown,  ViewCommand::MoveLeft,
                                        ViewCommand::MoveRight, ViewCommand::MoveUp,
                                        ViewCommand::NextType,  ViewCommand::PreviousType};
        RunViewCommand(s, s.View, Tables(), commands[rng.bounded(6)]);
    }
}

/** What the reload of a saved area must hold: the edited area as the encoder orders it. */
AreaDocument ExpectedReload(const AreaDocument &edited)
{
    AreaDocument e = edited;
    SortIntoStreamOrder(e, true);
    int layer = 0;
    int row = 0;
    for (int n = 1; n <= e.ObjectCount(); ++n) {
        AreaObject &o = e.Objects[std::size_t(n)];
        o.Layer = layer;
        o.Type &= 255;
        if (o.IsSpecial) {
            o.Type = kSpecialTypeCode;
            o.Y = row;  // a special object sits on the running row
            const int kind = o.SpecialKind();
            o.Param1 = SpecialParamCount[std::size_t(kind)] >= 1 ? o.Param1 & 255 : 0;
            o.Param2 = SpecialParamCount[std::size_t(kind)] == 2 ? o.Param2 & 255 : 0;
            if (kind == 2)
                row = 15 * (row / 15) + 15;
            else if (kind == 3)
                row = 15 * (row / 15) + 30;
            else if (kind == 4) {
                row = 0;
                ++layer;
            }
        } else {
            row = o.Y;
            o.Param1 = o.Param2 = 0;
        }
    }
    // Without objects only the end marker is written; the decoder reads its first record
    // always, so the marker comes back as a special object of kind 15 taking one free byte.
    if (e.ObjectCount() == 0) {
        AreaObject marker;
        marker.IsSpecial = true;
        marker.Type = kSpecialTypeCode;
        marker.X = 15;
        e.Objects.push_back(marker);
        e.FreeLevelBytes -= 1;
    }
    ToEditingForm(e);
    for (int n = 1; n <= e.EnemyCount(); ++n) {
        AreaEnemy &en = e.Enemies[std::size_t(n)];
        en.Type &= 255;
        (e.IsVertical ? en.X : en.Y) &= 15;
    }
    return e;
}

/** The parameter byte that follows a kind without parameters is whatever comes next. */
void ForgetUnstoredParameters(AreaDocument &doc)
{
    for (int n = 1; n <= doc.ObjectCount(); ++n) {
        AreaObject &o = doc.Objects[std::size_t(n)];
        if (o.IsSpecial && SpecialParamCount[std::size_t(o.SpecialKind())] == 0)
            o.Param1 = 0;
    }
}

/** The first offset outside the area's rooms (and the save's marker byte) that differs, or -1. */
qint64 ChangedOutsideRooms(const QByteArray &before, const QByteArray &after,
                           const AreaDocument &room)
{
    for (qint64 i = 0; i < before.size(); ++i) {
        if (before[i] == after[i] || i == kMarkerPatchOffset)
            continue;
        const bool inLevel = i >= room.LevelDataOffset && i <= room.LevelRoomEnd;
        const bool inEnemy = i >= room.EnemyDataOffset && i <= room.EnemyRoomEnd;
        if (!inLevel && !inEnemy)
            return i;
    }
    return -1;
}

}  // namespace

class TestEditSequences : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomEditsSaveAndReadBack();
};

void TestEditSequences::randomEditsSaveAndReadBack()
{
    int saved = 0;
    int refused = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        QRandomGenerator rng{quint32(seed)};
        TestImage image;
        for (int a = 0; a < kAreasPerImage; ++a) {
            const AreaDocument doc = RandomArea(rng, rng.bounded(3) == 0);
            const Outcome set = image.SetArea(a, doc, rng.bounded(0, 12), rng.bounded(0, 8));
            QVERIFY2(set.Ok, qPrintable(set.Message));
        }
        // Real images hold areas that read another's data, and one-byte enemy regions.
        image.Areas[4].ShareLevelWith = 3;
        image.Areas[4].ShareEnemyWith = 3;
        image.Areas[5].Enemy = {0x01};
        image.Areas[5].FreeEnemy = 0;
        ImageFixture f;
        f.Write(image);

        for (int area = 0; area < kAreasPerImage; ++area) {
            const QString where = QStringLiteral("seed %1, area %2").arg(seed).arg(area);
            EditScene s = f.Load(area);
            const AreaDocument room = s.Document;
            const int steps = rng.bounded(5, 30);
            for (int i = 0; i < steps; ++i)
                RandomStep(rng, s);
            QVERIFY2(s.Document.FreeLevelBytes >= 0 && s.Document.FreeEnemyBytes >= 0,
                     qPrintable(where));
            const AreaDocument edited = s.Document;

            const QByteArray before = f.Bytes();
            const Outcome outcome = SaveArea(s);
            const QByteArray after = f.Bytes();
            const qint64 outside = ChangedOutsideRooms(before, after, room);
            QVERIFY2(outside < 0, qPrintable(where + QStringLiteral(": wrote at %1 outside the "
                                                                    "rooms")
                                                         .arg(HexOffset(outside))));
            if (!outcome) {
                ++refused;
                QVERIFY2(before == after,
                         qPrintable(where + QStringLiteral(": refused, but wrote")));
                continue;
            }
            ++saved;
            AreaDocument expected = ExpectedReload(edited);
            AreaDocument reloaded = s.Document;
            ForgetUnstoredParameters(expected);
            ForgetUnstoredParameters(reloaded);
            QVERIFY2(reloaded.Objects == expected.Objects, qPrintable(where));
            QVERIFY2(reloaded.Enemies == expected.Enemies, qPrintable(where));
            QVERIFY2(reloaded.HeaderBits == expected.HeaderBits, qPrintable(where));
            // The level budget the edits kept is the room the file now has.
            QCOMPARE(reloaded.FreeLevelBytes, expected.FreeLevelBytes);
            // The enemy budget never promises more than the file has, but for the empty pages
            // before the final byte: the decoder counts those both as pages and as free bytes.
            const int doubleCounted =
                std::max(0, room.FreeEnemyBytes - int(room.EnemyRoomEnd - room.EnemyFinalOffset));
            QVERIFY2(reloaded.FreeEnemyBytes + reloaded.LastEnemyPage + doubleCounted >=
                         edited.FreeEnemyBytes + edited.LastEnemyPage,
                     qPrintable(where));
        }
    }
    // Most sequences make areas that can be saved (the others put objects too far apart for
    // the level data): the property must not hold vacuously.
    QVERIFY2(saved > 2 * refused,
             qPrintable(QStringLiteral("%1 saved, %2 refused").arg(saved).arg(refused)));
}

QTEST_MAIN(TestEditSequences)
#include "test_edit_sequences.moc"
