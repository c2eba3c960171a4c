// Where the exits lead, in the window: the view's labels and warnings, following an exit and
// walking back and forward, and "Destination..." writing exactly the pointer's bytes.

#include "core/rom/rom_layout.h"
#include "file_fixture.h"
#include "links_fixture.h"
#include "main_window_fixture.h"
#include "ui/editing/destination_dialog.h"
#include "ui/editing/exit_navigator.h"
#include "ui/editing/level_map_window.h"
#include "ui/editing/level_view_widget.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** A window on the image of BuildLinkScene (doors, F5 records, jars and vines), at area 0. */
struct LinksWindow : WindowFixture {
    LinksFixture Scene;
    AreaAddressTable Addresses;

    LinksWindow()
    {
        BuildLinkScene(Scene);
        Scene.Image.Areas[0].FreeLevel = 4;  // room for one more record
        WriteText(romPath, Scene.LinkBytes(&Addresses));
    }

    ExitNavigator &Exits() { return *window->findChild<ExitNavigator *>(); }
    LevelViewWidget &View() { return *window->ViewArea(); }
    const AreaLinks &Current()
    {
        return Exits().Links()->Areas[std::size_t(State().Index)];
    }
    /** Selects the exit at area cell \a cell by a click on it. */
    void ClickCell(QPoint cell)
    {
        View().ScrollToCell(QPoint(cell.x() / 16 * 16, 0));
        const QPoint at = TilePixel(cell.x() - State().View.ScrollX, cell.y());
        SendMouse(&View(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(&View(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
};

/** The offsets where two images differ. */
QList<qint64> Differences(const QByteArray &a, const QByteArray &b)
{
    QList<qint64> offsets;
    for (qint64 i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            offsets << i;
    return offsets;
}

/** Clicks area \a area and then page \a page, column \a column in the dialog, and accepts. */
std::function<int(QDialog &)> ChooseInDialog(int area, int page, int column)
{
    return [=](QDialog &d) {
        auto *dialog = qobject_cast<DestinationDialog *>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->Choose(area, 0, -1);
        // The page and column come from a click on the area's picture (8 pixels a cell).
        QTest::mouseClick(dialog->Picker(), Qt::LeftButton, {},
                          QPoint((page * 16 + column) * 8 + 4, 5 * 8 + 4));
        if (!dialog->OkButton()->isEnabled() || dialog->Chosen() != Destination{area, page})
            return int(QDialog::Rejected);
        return int(QDialog::Accepted);
    };
}

}  // namespace

class TestExitNavigation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exitsAreLabelledAndWarned();
    void theLabelsOptionIsKept();
    void labelsFollowTheDocumentNotThePointer();
    void doubleClickFollowsAndHistoryWalks();
    void destinationWritesOnlyThePointer_data();
    void destinationWritesOnlyThePointer();
    void destinationWithoutRoomWritesNothing();
    void levelMapShowsTheLevelAndOpensAnArea();
};

void TestExitNavigation::exitsAreLabelledAndWarned()
{
    LinksWindow f;
    QVERIFY(f.Start());
    QVERIFY(f.Exits().Links());
    const QList<ExitMark> marks = f.View().ExitMarks();
    // Area 0: a door to area 2 page 3 at (1, 11), and a jar on page 1 with no pointer of its own.
    const auto markAt = [&marks](QPoint cell) -> const ExitMark * {
        for (const ExitMark &m : marks)
            if (m.Cells.topLeft() == cell)
                return &m;
        return nullptr;
    };
    const ExitMark *door = markAt(QPoint(1, 11));
    QVERIFY(door);
    QCOMPARE(door->Label, DestinationLabel(f.State().Rom.WorldStarts, 2, 3));
    QVERIFY(!door->Warned);
    const ExitMark *jar = markAt(QPoint(16 + 5, 3));
    QVERIFY(jar);
    QVERIFY(jar->Warned);
    const QLabel *status = f.Exits().StatusLabel();
    QVERIFY2(status->toolTip().contains(QStringLiteral("page 1 has no pointer of its own")),
             qPrintable(status->toolTip()));
    QVERIFY(!status->text().isEmpty());

    // Pointed at, an exit draws its arrow; the option takes every mark away, and back.
    SendMouse(&f.View(), QEvent::MouseMove, TilePixel(1, 11), Qt::NoButton, Qt::NoButton);
    QVERIFY(markAt(QPoint(1, 11)));
    bool arrow = false;
    for (const ExitMark &m : f.View().ExitMarks())
        arrow = arrow || (m.Arrow && m.Cells.topLeft() == QPoint(1, 11));
    QVERIFY(arrow);
    f.Entry("exit-labels")->trigger();
    QVERIFY(f.View().ExitMarks().isEmpty());
    QVERIFY(!f.Entry("exit-labels")->isChecked());
    f.Entry("exit-labels")->trigger();
    QVERIFY(!f.View().ExitMarks().isEmpty());
}

void TestExitNavigation::theLabelsOptionIsKept()
{
    LinksWindow f;
    QVERIFY(f.Start());
    f.Entry("exit-labels")->trigger();
    f.window->ShutDown();
    QVERIFY2(ReadText(f.settingsPath).contains("ExitLabels= 0"), ReadText(f.settingsPath));
    f.window.reset();
    QVERIFY(f.Start());
    QVERIFY(!f.window->findChild<ExitNavigator *>()->LabelsShown());
    QVERIFY(!f.Entry("exit-labels")->isChecked());
    QVERIFY(f.View().ExitMarks().isEmpty());
}

void TestExitNavigation::labelsFollowTheDocumentNotThePointer()
{
    LinksWindow f;
    QVERIFY(f.Start());
    const int computed = f.Exits().Cache().Computations();
    // Pointing, selecting and scrolling leave the exits as they are: nothing is worked out again.
    for (int column = 0; column < 8; ++column)
        SendMouse(&f.View(), QEvent::MouseMove, TilePixel(column, 11), Qt::NoButton, Qt::NoButton);
    f.ClickCell(QPoint(1, 11));
    f.View().ScrollToCell(QPoint(20, 0));
    QCOMPARE(f.Exits().Cache().Computations(), computed);
    // A change of the document is followed at once, before it is saved.
    QTest::keyClick(f.window.get(), Qt::Key_6, Qt::KeypadModifier);  // the door moves right
    QVERIFY(f.Exits().Cache().Computations() > computed);
    QCOMPARE(f.Current().Exits[0].Column, 2);
    QCOMPARE(f.Current().Exits[0].ToArea, 2);
}

void TestExitNavigation::doubleClickFollowsAndHistoryWalks()
{
    LinksWindow f;
    QVERIFY(f.Start());
    QCOMPARE(f.State().Index, 0);
    // The door of page 0 leads to area 2, page 3: the player arrives in the partner door, in
    // column 14, row 11 of that page.
    SendMouse(&f.View(), QEvent::MouseButtonDblClick, TilePixel(1, 11), Qt::LeftButton,
              Qt::LeftButton);
    QCOMPARE(f.State().Index, 2);
    const QPoint arrival(3 * 16 + 14, 11);
    QCOMPARE(f.View().ArrivalCell(), std::optional<QPoint>(arrival));
    QVERIFY(f.View().VisibleCells().contains(arrival));

    f.Entry("exit-back")->trigger();
    QCOMPARE(f.State().Index, 0);
    QCOMPARE(QPoint(f.State().View.ScrollX, f.State().View.ScrollY), QPoint(0, 0));
    QVERIFY(!f.View().ArrivalCell());
    f.Entry("exit-forward")->trigger();
    QCOMPARE(f.State().Index, 2);
    QCOMPARE(f.View().ArrivalCell(), std::optional<QPoint>(arrival));

    // The mouse's back button and the keys walk the same history.
    SendMouse(&f.View(), QEvent::MouseButtonPress, TilePixel(1, 1), Qt::BackButton, Qt::BackButton);
    QCOMPARE(f.State().Index, 0);
    QTest::keyClick(f.window.get(), Qt::Key_Backspace, Qt::ShiftModifier);
    QCOMPARE(f.State().Index, 2);

    // Back again, then another exit: what lay ahead is gone, as in a browser.
    QTest::keyClick(f.window.get(), Qt::Key_Backspace);
    QCOMPARE(f.State().Index, 0);
    QVERIFY(f.Exits().CanGoForward());
    f.ClickCell(QPoint(2 * 16 + 4, 0));  // the vine of page 2 leads to area 5, page 1
    f.Entry("follow-exit")->trigger();
    QCOMPARE(f.State().Index, 5);
    QVERIFY(!f.Exits().CanGoForward());
    f.Entry("exit-back")->trigger();
    QCOMPARE(f.State().Index, 0);

    // Unsaved changes are asked about as at any change of area; Cancel stays.
    f.ClickCell(QPoint(1, 11));
    QTest::keyClick(f.window.get(), Qt::Key_6, Qt::KeypadModifier);
    QVERIFY(f.window->GetEditor().HasUnsavedChanges());
    f.prompts.SaveAnswers = {SaveChangesAnswer::Cancel};
    f.Entry("exit-forward")->trigger();
    QCOMPARE(f.prompts.SaveQuestions, 1);
    QCOMPARE(f.State().Index, 0);
    QVERIFY(f.Exits().CanGoForward());
}

void TestExitNavigation::destinationWritesOnlyThePointer_data()
{
    QTest::addColumn<QPoint>("exitCell");
    QTest::addColumn<int>("toArea");
    QTest::addColumn<int>("toPage");
    QTest::addColumn<int>("grows");
    // Area 0 page 0: the door's own pointer bytes (00 23) become 00 30.
    QTest::newRow("door pointer bytes") << QPoint(1, 11) << 3 << 0 << 0;
    // Page 2: its vine reads the page's F5 record (00 51), which becomes 00 32.
    QTest::newRow("F5 record") << QPoint(2 * 16 + 4, 0) << 3 << 2 << 0;
    // Page 1: its jar reads no pointer of its own; an F5 record for the page is added.
    QTest::newRow("added F5 record") << QPoint(16 + 5, 3) << 3 << 1 << 3;
}

void TestExitNavigation::destinationWritesOnlyThePointer()
{
    QFETCH(QPoint, exitCell);
    QFETCH(int, toArea);
    QFETCH(int, toPage);
    QFETCH(int, grows);
    LinksWindow f;
    QVERIFY(f.Start());
    // Every save also sets the marker byte; the rest of the file is the area's.
    QByteArray original = f.RomBytes();
    original[kMarkerPatchOffset] = char(kMarkerPatchByte);
    f.ClickCell(exitCell);
    const int exit = f.Exits().SelectedExit();
    QVERIFY(exit >= 0);
    QVERIFY(f.Exits().DestinationButton()->isVisibleTo(f.window.get()));
    const int slotPage = f.Current().Exits[std::size_t(exit)].SlotPage;
    const int undoSteps = f.window->GetEditor().UndoStack().count();

    f.prompts.DialogHandlers = {ChooseInDialog(toArea, toPage, 14)};
    f.Entry("exit-destination")->trigger();
    QCOMPARE(f.prompts.DialogTitles, QStringList{QStringLiteral("Destination")});
    QVERIFY2(f.prompts.MessageTexts.isEmpty(), qPrintable(f.prompts.MessageTexts.join(u'\n')));
    QCOMPARE(f.window->GetEditor().UndoStack().count(), undoSteps + 1);
    QCOMPARE(f.Current().Exits[std::size_t(exit)].ToArea, toArea);
    QCOMPARE(f.Current().Exits[std::size_t(exit)].ToPage, toPage);

    f.Entry("save")->trigger();
    QVERIFY2(f.prompts.MessageTexts.isEmpty(), qPrintable(f.prompts.MessageTexts.join(u'\n')));
    const QByteArray saved = f.RomBytes();
    const AreaLinks &links = f.Current();
    const SlotWrite *slot = links.SlotOf(slotPage);
    QVERIFY(slot);
    const std::array<std::uint8_t, 2> bytes = PointerBytes({toArea, toPage});
    QCOMPARE(std::uint8_t(saved[slot->BytesOffset]), bytes[0]);
    QCOMPARE(std::uint8_t(saved[slot->BytesOffset + 1]), bytes[1]);
    if (grows == 0) {
        // Only the pointer's two bytes changed in the whole file.
        for (qint64 at : Differences(original, saved))
            QVERIFY2(at == slot->BytesOffset || at == slot->BytesOffset + 1,
                     qPrintable(QString::number(at, 16)));
    } else {
        // One F5 record went in: the file is the original with those three bytes inserted into
        // the area's level data, which gave three of its free bytes for them.
        const qint64 at = slot->RecordOffset;
        QCOMPARE(std::uint8_t(saved[at]), std::uint8_t(0xF5));
        QByteArray expected = original;
        expected.insert(at, saved.mid(at, grows));
        const qint64 levelEnd =
            f.Addresses.Level[0] + 4 + qint64(f.Scene.Image.Areas[0].Level.size());
        expected.remove(levelEnd + grows + 1, grows);  // the free bytes after the end marker
        QCOMPARE(Differences(expected, saved), QList<qint64>());
    }

    // Undone, the pointer is what it was; saved again, so is the file.
    f.window->GetEditor().Undo();
    QCOMPARE(f.Current().Exits[std::size_t(exit)].ToArea == toArea &&
                 f.Current().Exits[std::size_t(exit)].ToPage == toPage,
             false);
    f.Entry("save")->trigger();
    QCOMPARE(Differences(original, f.RomBytes()), QList<qint64>());
}

void TestExitNavigation::destinationWithoutRoomWritesNothing()
{
    LinksWindow f;
    // Area 0's level data has no free byte after it: a new record needs room made first.
    f.Scene.Image.Areas[0].FreeLevel = 0;
    WriteText(f.romPath, f.Scene.LinkBytes(&f.Addresses));
    QVERIFY(f.Start());
    const QByteArray original = f.RomBytes();
    f.ClickCell(QPoint(16 + 5, 3));
    const int exit = f.Exits().SelectedExit();
    QVERIFY(exit >= 0);
    f.prompts.DialogHandlers = {ChooseInDialog(3, 1, 14),
                                [](QDialog &) { return int(QDialog::Rejected); }};
    f.Entry("exit-destination")->trigger();
    // The refusal offered to make room; declined, nothing changed.
    QCOMPARE(f.prompts.DialogTitles.size(), 2);
    QVERIFY(!f.window->GetEditor().HasUnsavedChanges());
    QVERIFY(f.Current().Exits[std::size_t(exit)].HasWarning(ExitWarningKind::StaleSlot));
    QCOMPARE(f.RomBytes(), original);
}

void TestExitNavigation::levelMapShowsTheLevelAndOpensAnArea()
{
    LinksWindow f;
    QVERIFY(f.Start());
    f.Entry("level-map")->trigger();
    LevelMapWindow *map = f.Exits().LevelMap();
    QVERIFY(map);
    QCOMPARE(map->Level(), 0);
    // Level 0: its ten areas each in a box of the layout, an arrow for each exit of its used
    // areas, and the warp jar's destination, area 60, outside the level.
    int exits = 0;
    for (int a = 0; a < 10; ++a) {
        QVERIFY2(map->AreaBoxes().count(a), qPrintable(QString::number(a)));
        if (f.Exits().Links()->Reached[std::size_t(a)])
            for (const AreaExit &exit : f.Exits().Links()->Areas[std::size_t(a)].Exits)
                exits += exit.HasDestination() ? 1 : 0;
    }
    QVERIFY(exits > 0);
    QCOMPARE(map->Arrows(), exits);
    QVERIFY(map->AreaBoxes().count(60));
    // No two boxes overlap: the library laid them out.
    for (const auto &[a, box] : map->AreaBoxes())
        for (const auto &[b, other] : map->AreaBoxes())
            QVERIFY(a == b || !box.intersects(other));

    // A click on area 3 opens it.
    const QRectF box = map->AreaBoxes().at(3);
    map->View()->centerOn(box.center());
    const QPoint at = map->View()->mapFromScene(box.center());
    QTest::mouseClick(map->View()->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(f.State().Index, 3);
}

QTEST_MAIN(TestExitNavigation)
#include "test_exit_navigation.moc"
