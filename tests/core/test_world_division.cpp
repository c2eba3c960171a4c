// The division of the levels among the worlds: the rules of the "<" and ">" buttons, the squares,
// and what a division the buttons could never make opens as.

#include "core/gamedata/world_division.h"
#include "core/rom/rom_file.h"

#include <QTest>

using namespace reshaper;

Q_DECLARE_METATYPE(reshaper::WorldDivision)
Q_DECLARE_METATYPE(reshaper::DivisionButton)

namespace {

/** A division from the first levels of worlds 1..7 and the end. */
WorldDivision Division(std::initializer_list<int> starts)
{
    WorldDivision e{};
    e[0] = -1;
    int i = 1;
    for (int level : starts)
        e[std::size_t(i++)] = level;
    e[9] = 22;
    return e;
}

const WorldDivision kEven = Division({0, 3, 6, 9, 12, 15, 18, 21});

}  // namespace

namespace QTest {
template <>
char *toString(const WorldDivision &e)
{
    QStringList parts;
    for (int v : e)
        parts << QString::number(v);
    return qstrdup(qPrintable(parts.join(QLatin1Char(' '))));
}
}  // namespace QTest

class TestWorldDivision : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttons_data();
    void buttons();
    void squares_data();
    void squares();
    void problems_data();
    void problems();
    void worldStartsInMemoryAndInTheImage();
};

void TestWorldDivision::buttons_data()
{
    QTest::addColumn<WorldDivision>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<DivisionButton>("button");
    QTest::addColumn<WorldDivision>("after");  // == before: refused
    const auto L = DivisionButton::Left;
    const auto R = DivisionButton::Right;
    QTest::newRow("> world 1 takes world 2's first level")
        << kEven << 1 << R << Division({0, 4, 6, 9, 12, 15, 18, 21});
    QTest::newRow("< world 2 takes world 1's last level")
        << kEven << 2 << L << Division({0, 2, 6, 9, 12, 15, 18, 21});
    QTest::newRow("> world 7 moves the end")
        << Division({0, 3, 6, 9, 12, 15, 18, 20}) << 7 << R << kEven;
    QTest::newRow("> end, the same") << Division({0, 3, 6, 9, 12, 15, 18, 20}) << 8 << R << kEven;
    QTest::newRow("< world 1 moves the start")
        << Division({1, 3, 6, 9, 12, 15, 18, 21}) << 1 << L << kEven;
    QTest::newRow("< start, the same") << Division({1, 3, 6, 9, 12, 15, 18, 21}) << 0 << L << kEven;
    QTest::newRow("> start gives up world 1's first level")
        << kEven << 0 << R << Division({1, 3, 6, 9, 12, 15, 18, 21});
    QTest::newRow("< end gives up world 7's last level")
        << kEven << 8 << L << Division({0, 3, 6, 9, 12, 15, 18, 20});
    // Refused: no world grows past four levels or shrinks below one; the bounds stay 0 and 21.
    const WorldDivision fourInWorld1 = Division({0, 4, 6, 9, 12, 15, 18, 21});
    QTest::newRow("a world of four can't grow right") << fourInWorld1 << 1 << R << fourInWorld1;
    QTest::newRow("a world of four can't grow left") << Division({1, 5, 6, 9, 12, 15, 18, 21}) << 1
                                                     << L << Division({1, 5, 6, 9, 12, 15, 18, 21});
    const WorldDivision oneInWorld2 = Division({0, 3, 4, 7, 10, 13, 17, 21});
    QTest::newRow("a world of one can't give up its first") << oneInWorld2 << 1 << R << oneInWorld2;
    QTest::newRow("a world of one can't give up its last") << oneInWorld2 << 3 << L << oneInWorld2;
    QTest::newRow("< world 1 at level 0") << kEven << 1 << L << kEven;
    QTest::newRow("< start at level 0") << kEven << 0 << L << kEven;
    QTest::newRow("> world 7 at the end") << kEven << 7 << R << kEven;
    QTest::newRow("> end at the end") << kEven << 8 << R << kEven;
    const WorldDivision oneInWorld1 = Division({2, 3, 6, 9, 12, 15, 18, 21});
    QTest::newRow("> start, world 1 of one") << oneInWorld1 << 0 << R << oneInWorld1;
    const WorldDivision oneInWorld7 = Division({0, 3, 6, 9, 12, 16, 20, 21});
    QTest::newRow("< end, world 7 of one") << oneInWorld7 << 8 << L << oneInWorld7;
    const WorldDivision fourInWorld7 = Division({0, 3, 6, 9, 12, 15, 17, 21});
    QTest::newRow("> end, world 7 of four") << fourInWorld7 << 8 << R << fourInWorld7;
    QTest::newRow("< start, world 1 of four") << Division({1, 5, 6, 9, 12, 15, 18, 21}) << 0 << L
                                              << Division({1, 5, 6, 9, 12, 15, 18, 21});
}

void TestWorldDivision::buttons()
{
    QFETCH(WorldDivision, before);
    QFETCH(int, row);
    QFETCH(DivisionButton, button);
    QFETCH(WorldDivision, after);
    WorldDivision e = before;
    QCOMPARE(PressDivisionButton(e, row, button), after != before);
    QCOMPARE(e, after);
    QVERIFY(DivisionProblem(e).isEmpty());
}

void TestWorldDivision::squares_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("colour");
    const int off = int(SquareColour::Off);
    const int world = int(SquareColour::World);
    const int bound = int(SquareColour::Bound);
    // Worlds 1..7 at 2..4, 5..7, 8..10, 11..13, 14..16, 17..18, 19..20.
    QTest::newRow("start row, first level") << kStartRow << 2 << bound;
    QTest::newRow("start row, level 0") << kStartRow << 0 << off;
    QTest::newRow("world 1, first") << 1 << 2 << world;
    QTest::newRow("world 1, last") << 1 << 4 << world;
    QTest::newRow("world 1, next world's") << 1 << 5 << off;
    QTest::newRow("world 1, before it") << 1 << 1 << off;
    QTest::newRow("world 7, last") << 7 << 20 << world;
    QTest::newRow("end row, last level") << kEndRow << 20 << bound;
    QTest::newRow("end row, one before") << kEndRow << 19 << off;
}

void TestWorldDivision::squares()
{
    QFETCH(int, row);
    QFETCH(int, level);
    QFETCH(int, colour);
    const WorldDivision e = Division({2, 5, 8, 11, 14, 17, 19, 21});
    QCOMPARE(int(DivisionSquare(e, row, level)), colour);
}

void TestWorldDivision::problems_data()
{
    QTest::addColumn<WorldDivision>("division");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<WorldDivision>("nearest");
    const WorldDivision shortLast = Division({0, 3, 6, 9, 12, 15, 18, 20});
    QTest::newRow("valid") << kEven << QString() << kEven;
    QTest::newRow("valid, world 7 of two") << shortLast << QString() << shortLast;
    QTest::newRow("out of order") << Division({0, 3, 25, 9, 12, 15, 18, 21})
                                  << QStringLiteral("world 3 starts at level 25")
                                  << Division({0, 3, 7, 9, 12, 15, 18, 21});
    QTest::newRow("five levels") << Division({0, 5, 6, 9, 12, 15, 18, 21})
                                 << QStringLiteral("world 1 holds 5 levels")
                                 << Division({0, 4, 6, 9, 12, 15, 18, 21});
    QTest::newRow("start beyond the levels") << Division({30, 31, 32, 33, 34, 35, 36, 37})
                                             << QStringLiteral("world 1 starts at level 30")
                                             << Division({14, 15, 16, 17, 18, 19, 20, 21});
    QTest::newRow("end beyond the levels")
        << Division({0, 3, 6, 9, 12, 15, 19, 23}) << QStringLiteral("world 7 ends at level 22")
        << Division({0, 3, 6, 9, 12, 15, 19, 21});
    QTest::newRow("all zero") << Division({0, 0, 0, 0, 0, 0, 0, 0})
                              << QStringLiteral("out of order")
                              << Division({0, 1, 2, 3, 4, 5, 6, 7});
}

void TestWorldDivision::problems()
{
    QFETCH(WorldDivision, division);
    QFETCH(QString, problem);
    QFETCH(WorldDivision, nearest);
    const QString found = DivisionProblem(division);
    QCOMPARE(found.isEmpty(), problem.isEmpty());
    QVERIFY2(found.contains(problem), qPrintable(found));
    QCOMPARE(NearestValidDivision(division), nearest);
    QVERIFY(DivisionProblem(nearest).isEmpty());
}

void TestWorldDivision::worldStartsInMemoryAndInTheImage()
{
    WorldStartTable starts{};
    const int levels[] = {0, 3, 6, 9, 12, 15, 18, 20};
    for (int i = 1; i <= 8; ++i)
        starts[i] = 10 * levels[i - 1];
    const WorldDivision e = DivisionFromWorldStarts(starts);
    QCOMPARE(e, Division({0, 3, 6, 9, 12, 15, 18, 20}));

    RomFile rom = RomFile::FromBytes(QByteArray(0x40010, '\0'));
    WriteWorldDivision(rom, RomVariant::NesCartridge, e);
    std::array<std::uint8_t, 8> bytes{};
    QVERIFY(ReadWorldStartBytes(rom, RomVariant::NesCartridge, bytes).Ok);
    QCOMPARE(rom.Read(0x1E022 + 7), 20);
    QCOMPARE(rom.Read(0x1E022 + 8), 0);
    QCOMPARE(DivisionFromBytes(bytes), e);
}

QTEST_APPLESS_MAIN(TestWorldDivision)
#include "test_world_division.moc"
