// reshaper-cli props: listing every game-wide property, and changing them all or none.

#include "cli_fixture.h"
#include "game_data_fixture.h"
#include "image_fixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// Returns an empty array when the file cannot be opened.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/** Every "KEY=VALUE" of a listing: the path of each object that holds a "value". */
void CollectPairs(const QJsonObject &object, const QString &path, QStringList &pairs)
{
    // An object holding "value" is a leaf, and its other members are not descended into. For
    // example, characters → luigi → jump_speed_still_no_object → value yields
    // "characters.luigi.jump_speed_still_no_object=…".
    if (object.contains(QStringLiteral("value"))) {
        // toString gives an empty string for a non-string value, so the listing must give its
        // values as strings for the pairs to round-trip.
        pairs << path + QLatin1Char('=') + object.value(QStringLiteral("value")).toString();
        return;
    }
    // Members that are not objects, such as the "variant" string, add no pair.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it->isObject())
            CollectPairs(it->toObject(),
                         path.isEmpty() ? it.key() : path + QLatin1Char('.') + it.key(), pairs);
}

QJsonObject Listing(const QString &path)
{
    const RunResult r = RunCli({QStringLiteral("props"), path, QStringLiteral("--json")});
    // A failed run only warns. The output then parses to an empty object, and the caller's later
    // comparisons fail.
    if (r.status != 0)
        qWarning("%s", qPrintable(r.err));
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

}  // namespace

class TestProps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listedValuesSetBackLeaveTheImageAsItWas();
    void setChangesTheGivenValuesOnly();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void readOnlyImageIsRefused();
    void copierImagesListWhatTheyHold();
    void textListingNamesKeysAndBytes();
};

void TestProps::listedValuesSetBackLeaveTheImageAsItWas()
{
    ImageFixture f;
    f.Write(GameDataTestImage());
    const QByteArray before = FileBytes(f.path);
    const QJsonObject json = Listing(f.path);
    QCOMPARE(json.value(QStringLiteral("variant")).toString(), QStringLiteral("NesCartridge"));
    QStringList pairs;
    CollectPairs(json, QString(), pairs);
    // 7 worlds x 10 palettes, 4 x 22 character values, 47 enemy and 15 power-up fields, lives,
    // title-card time and worlds.
    QCOMPARE(pairs.size(), 70 + 88 + 47 + 15 + 3);
    const RunResult r =
        RunCli(QStringList{QStringLiteral("props"), f.path, QStringLiteral("--set")} + pairs);
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QCOMPARE(r.out, QStringLiteral("Every value was as given; the image is unchanged.\n"));
    QVERIFY(FileBytes(f.path) == before);
}

void TestProps::setChangesTheGivenValuesOnly()
{
    ImageFixture f;
    f.Write(GameDataTestImage());
    const QByteArray before = FileBytes(f.path);
    const QJsonObject json = Listing(f.path);
    // The old value comes from the listing, so the change report's "old -> 5" line can be matched
    // exactly.
    const QString oldLives =
        json.value(QStringLiteral("lives")).toObject().value(QStringLiteral("value")).toString();
    const RunResult r =
        RunCli({QStringLiteral("props"), f.path, QStringLiteral("--set"), QStringLiteral("lives=5"),
                QStringLiteral("enemies.hits_for_wart=8"),
                QStringLiteral("characters.luigi.jump_speed_still_no_object=-80"),
                QStringLiteral("enemies.birdos_weapon_1=0A")});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral("lives: ") + oldLives + QStringLiteral(" -> 5\n")),
             qPrintable(r.out));
    const QByteArray after = FileBytes(f.path);
    QList<qint64> changed;
    // Records every offset where the file now differs from before.
    for (qint64 at = 0; at < before.size(); ++at)
        if (before[at] != after[at])
            changed << at;
    // Exactly four bytes change, one for each key, listed in ascending order. Here 0x143DD + 2 *
    // 23 + 6 = 0x143DD + 52 = 0x14411.
    QCOMPARE(changed, (QList<qint64>{0x5013, 0x71E1, 0x143DD + 2 * 23 + 6, 0x1E425}));
    // −80 is stored as a two's complement byte: 256 − 80 = 176 = 0xB0. The mask is needed because
    // QByteArray's char may be signed.
    QCOMPARE(int(after[0x143DD + 2 * 23 + 6]) & 255, 0xB0);
    // The value "0A" was written as the byte 0x0A.
    QCOMPARE(int(after[0x5013]), 0x0A);
}

void TestProps::refusalsWriteNothing_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("message");
    // lives=5 alone is valid, but hits_for_birdo=0 is outside 1 to 256, so the whole set is
    // refused and lives is not written either.
    QTest::newRow("a value out of range")
        << QStringList{QStringLiteral("--set"), QStringLiteral("lives=5"),
                       QStringLiteral("enemies.hits_for_birdo=0")}
        << QStringLiteral("enemies.hits_for_birdo: \"0\" is not a whole number from 1 to 256");
    QTest::newRow("no such key") << QStringList{QStringLiteral("--set"),
                                                QStringLiteral("enemies.speed=1")}
                                 << QStringLiteral("no such field");
    QTest::newRow("set twice") << QStringList{QStringLiteral("--set"), QStringLiteral("lives=5"),
                                              QStringLiteral("lives=6")}
                               << QStringLiteral("lives is set twice");
    QTest::newRow("no equals sign") << QStringList{QStringLiteral("--set"), QStringLiteral("lives")}
                                    << QStringLiteral("is not KEY=VALUE");
    QTest::newRow("nothing to set")
        << QStringList{QStringLiteral("--set")} << QStringLiteral("at least one KEY=VALUE");
    QTest::newRow("json with set")
        << QStringList{QStringLiteral("--set"), QStringLiteral("--json"), QStringLiteral("lives=5")}
        << QStringLiteral("does not go with --set");
    QTest::newRow("values without set")
        << QStringList{QStringLiteral("lives=5")} << QStringLiteral("are changed with --set");
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--force"), QStringLiteral("--set"),
                       QStringLiteral("lives=5")}
        << QStringLiteral("unknown option \"--force\"");
    // With the last boundary at 23 instead of the listed 20, world 7 runs from 18 to 23, giving
    // the 5 levels the message names.
    QTest::newRow("an invalid division")
        << QStringList{QStringLiteral("--set"), QStringLiteral("worlds=0,3,6,9,12,15,18,23")}
        << QStringLiteral("world 7 holds 5 levels");
}

void TestProps::refusalsWriteNothing()
{
    QFETCH(QStringList, words);
    QFETCH(QString, message);
    ImageFixture f;
    f.Write(GameDataTestImage());
    const QByteArray before = FileBytes(f.path);
    const RunResult r = RunCli(QStringList{QStringLiteral("props"), f.path} + words);
    // Every row must fail with a non-zero status, print nothing to standard output and leave the
    // image's bytes untouched.
    QVERIFY(r.status != 0);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    QVERIFY(FileBytes(f.path) == before);
}

void TestProps::readOnlyImageIsRefused()
{
    ImageFixture f;
    f.Write(GameDataTestImage());
    const QByteArray before = FileBytes(f.path);
    // Only the owner's read bit is left, so writing the image is not allowed.
    QVERIFY(QFile::setPermissions(f.path, QFileDevice::ReadOwner));
    const RunResult r = RunCli(
        {QStringLiteral("props"), f.path, QStringLiteral("--set"), QStringLiteral("lives=9")});
    QVERIFY(r.status != 0);
    QVERIFY2(r.err.contains(QStringLiteral("read-only")), qPrintable(r.err));
    QVERIFY(FileBytes(f.path) == before);
}

void TestProps::copierImagesListWhatTheyHold()
{
    ImageFixture f;
    // A copier image holds only some of the properties, so the listing and --set must respect what
    // it lacks.
    f.Write(GameDataTestImage(RomVariant::SnesCopier), QStringLiteral("game.smc"));
    const QJsonObject json = Listing(f.path);
    QCOMPARE(json.value(QStringLiteral("variant")).toString(), QStringLiteral("SnesCopier"));
    QVERIFY(json.contains(QStringLiteral("characters")));
    QVERIFY(json.contains(QStringLiteral("worlds")));
    // Groups a copier image does not hold are left out of the listing, and "not_listed" mentions
    // cartridge images instead.
    for (const char *absent : {"palettes", "enemies", "power_ups", "lives", "title_card_time"})
        QVERIFY(!json.contains(QString::fromLatin1(absent)));
    QVERIFY(
        json.value(QStringLiteral("not_listed")).toString().contains(QStringLiteral("cartridge")));
    // Offsets are listed as hex strings without a prefix.
    QCOMPARE(json.value(QStringLiteral("characters"))
                 .toObject()
                 .value(QStringLiteral("mario"))
                 .toObject()
                 .value(QStringLiteral("pick_up_time_1"))
                 .toObject()
                 .value(QStringLiteral("offset"))
                 .toString(),
             QStringLiteral("8BC40"));

    const QByteArray before = FileBytes(f.path);
    // The cartridge-only key lives makes the whole set fail, although floating_time alone is
    // accepted below.
    const RunResult refused =
        RunCli({QStringLiteral("props"), f.path, QStringLiteral("--set"),
                QStringLiteral("characters.mario.floating_time=9"), QStringLiteral("lives=5")});
    QVERIFY(refused.status != 0);
    QVERIFY(refused.err.contains(QStringLiteral("Only for cartridge images")));
    QVERIFY(FileBytes(f.path) == before);
    const RunResult set = RunCli({QStringLiteral("props"), f.path, QStringLiteral("--set"),
                                  QStringLiteral("characters.mario.floating_time=9")});
    QVERIFY2(set.status == 0, qPrintable(set.err));
    // floating_time lands 13 bytes after the 0x8BC40 offset listed for pick_up_time_1.
    QCOMPARE(int(FileBytes(f.path)[0x8BC40 + 13]), 9);
}

void TestProps::textListingNamesKeysAndBytes()
{
    ImageFixture f;
    f.Write(GameDataTestImage());
    const RunResult r = RunCli({QStringLiteral("props"), f.path});
    QCOMPARE(r.status, 0);
    // Each group heading stands on a line of its own.
    for (const char *line : {"\nPalettes\n", "\nCharacters\n", "\nEnemies\n", "\nPower-ups\n",
                             "\nLives\n", "\nTitle card\n", "\nWorlds\n"})
        QVERIFY2(r.out.contains(QString::fromLatin1(line)), line);
    QVERIFY(r.out.contains(QStringLiteral("worlds")));
    // The listed world division of the test image.
    QVERIFY(r.out.contains(QStringLiteral("= 0,3,6,9,12,15,18,20")));
    QVERIFY(r.out.contains(QStringLiteral("Extra life : ")));
    QVERIFY(r.out.contains(QStringLiteral("enemies.hits_for_wart")));
    // The text listing shows each field's offset in the form "at 71E1]".
    QVERIFY(r.out.contains(QStringLiteral("at 71E1]")));
}

// No application object is created; the test only runs the tool as a separate process.
QTEST_APPLESS_MAIN(TestProps)
#include "test_props.moc"
