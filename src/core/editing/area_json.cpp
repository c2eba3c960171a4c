/*
 * Converts an area between its document and a JSON object, and reads that JSON back into a header,
 * an object list and an enemy list, reporting the first fault together with its place. AreaJson
 * copies the document into stream form and writes the header bytes, offsets, free counts and
 * entries. ReadAreaJson parses the text, then runs ReadHeader, ReadObjects and ReadEnemies in that
 * order. These steps share one fault string, and each checks it before going on. Enemy ranges
 * depend on the header's direction bit. PutAreaContent puts such content into a document and
 * charges the change in record bytes and enemy pages to its free counts.
 */
#include "core/editing/area_json.h"

#include "core/area/forms.h"
#include "core/rom/rom_layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <optional>

namespace reshaper {

namespace {

/** The largest running row counter a decoded area can reach (1000 records skipping 30 rows). */
constexpr int kLargestStreamRow = 32767;
/** Enemies lie on pages 0..100 of 16 tiles. */
constexpr int kLargestEnemyPageCoordinate = 100 * 16 + 15;

// Renders a JSON value for fault messages. Doubles use 17 significant digits, so a near-whole
// value such as 3.0000001 still shows its fraction instead of looking like 3.
QString Describe(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::String: return QStringLiteral("the text \"%1\"").arg(value.toString());
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

/** Reads values out of one JSON object, remembering the first fault with its place. */
class FieldReader {
public:
    // Holds references to the object and the fault string, so both must outlive the reader.
    // Readers are made per array item and dropped at the end of that loop pass.
    FieldReader(const QJsonObject &object, QString place, QString &fault)
        : m_object(object), m_place(std::move(place)), m_fault(fault)
    {
    }

    /** A whole number low..high under \a key; \a fallback when the key is absent and optional. */
    int Number(const char *key, int low, int high, std::optional<int> fallback = std::nullopt)
    {
        const QString name = QString::fromLatin1(key);
        if (!m_object.contains(name)) {
            if (!fallback)
                Fail(QStringLiteral("the key \"%1\" is missing").arg(name));
            // A required key that is missing records the fault and yields 0. Later reads still
            // run, but they cannot replace that first fault.
            return fallback.value_or(0);
        }
        // The place names the key under its item, for example "objects[4].y".
        return WholeNumber(m_object.value(name), m_place + QLatin1Char('.') + name, low, high,
                           m_fault);
    }

    bool Flag(const char *key)
    {
        const QString name = QString::fromLatin1(key);
        const QJsonValue value = m_object.value(name);
        // An absent flag counts as false, which makes "special" optional.
        if (value.isUndefined())
            return false;
        // A non-boolean value records a fault, and toBool() then gives false.
        if (!value.isBool())
            SetFault(m_place + QLatin1Char('.') + name,
                     QStringLiteral("expected true or false, found %1").arg(Describe(value)),
                     m_fault);
        return value.toBool();
    }

    bool Has(const char *key) const { return m_object.contains(QString::fromLatin1(key)); }

    void Fail(const QString &what) { SetFault(m_place, what, m_fault); }

    static void SetFault(const QString &place, const QString &what, QString &fault)
    {
        // Only the first fault is kept. Every later SetFault call is a no-op, so the message
        // points at the earliest problem found.
        if (fault.isEmpty())
            fault = place + QStringLiteral(": ") + what;
    }

    static int WholeNumber(const QJsonValue &value, const QString &place, int low, int high,
                           QString &fault)
    {
        const double number = value.toDouble();
        // Both a string such as "3" and a fraction such as 3.5 fail here: the value must be a JSON
        // number with no fractional part.
        if (!value.isDouble() || std::floor(number) != number) {
            SetFault(place,
                     QStringLiteral("expected a whole number, found %1").arg(Describe(value)),
                     fault);
            // Returns the low bound so the caller still gets an in-range placeholder. The recorded
            // fault makes ReadAreaJson discard the result anyway.
            return low;
        }
        if (number < low || number > high) {
            // The message reads "expected 5" when low equals high, as for a special object's fixed
            // type, and "expected 0 to 15" otherwise.
            const QString expected =
                low == high ? QString::number(low) : QStringLiteral("%1 to %2").arg(low).arg(high);
            SetFault(
                place,
                QStringLiteral("%1 is out of range; expected %2").arg(Describe(value), expected),
                fault);
            return low;
        }
        return int(number);
    }

private:
    const QJsonObject &m_object;
    QString m_place;
    QString &m_fault;
};

/** "line 3, column 7" of byte \a offset of \a text. */
QString LineAndColumn(const QByteArray &text, int offset)
{
    int line = 1;
    int column = 1;
    for (int i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

/** The array under \a key of the file's top object, or a fault. */
QJsonArray ArrayOf(const QJsonObject &top, const char *key, QString &fault)
{
    const QString name = QString::fromLatin1(key);
    // A missing key records a fault and returns an empty array, so the reader's loop runs zero
    // times.
    if (!top.contains(name)) {
        FieldReader::SetFault(name, QStringLiteral("the key is missing"), fault);
        return {};
    }
    const QJsonValue value = top.value(name);
    if (!value.isArray())
        FieldReader::SetFault(
            name, QStringLiteral("expected an array, found %1").arg(Describe(value)), fault);
    // For a non-array, toArray() gives an empty array after the fault has been recorded.
    return value.toArray();
}

QString ItemPlace(const char *list, qsizetype i)
{
    return QStringLiteral("%1[%2]").arg(QString::fromLatin1(list)).arg(i);
}

void ReadHeader(const QJsonObject &top, AreaContent &content, QString &fault)
{
    const QJsonArray header = ArrayOf(top, "header", fault);
    // Stops when the key was missing or not an array, so the size check below does not add a
    // second, less useful message.
    if (!fault.isEmpty())
        return;
    if (header.size() != 4) {
        FieldReader::SetFault(QStringLiteral("header"),
                              QStringLiteral("expected 4 bytes, found %1").arg(header.size()),
                              fault);
        return;
    }
    std::array<std::uint8_t, 4> bytes{};
    // Each of the four bytes must be 0..255. A bad one becomes 0 and records a fault, and the
    // unpacked bits are then thrown away with the rest of the read.
    for (qsizetype i = 0; i < 4; ++i)
        bytes[std::size_t(i)] = std::uint8_t(
            FieldReader::WholeNumber(header[i], ItemPlace("header", i), 0, 255, fault));
    content.HeaderBits = UnpackHeader(bytes);
}

bool IsObject(const QJsonValue &value, const QString &place, QString &fault)
{
    if (!value.isObject())
        FieldReader::SetFault(
            place, QStringLiteral("expected an object, found %1").arg(Describe(value)), fault);
    return value.isObject();
}

void ReadObjects(const QJsonObject &top, AreaContent &content, QString &fault)
{
    const QJsonArray objects = ArrayOf(top, "objects", fault);
    // Too many entries records a fault, and the loop's fault check then keeps every item from
    // being read.
    if (objects.size() > kMaxEntries)
        FieldReader::SetFault(QStringLiteral("objects"),
                              QStringLiteral("%1 objects; an area holds at most %2")
                                  .arg(objects.size())
                                  .arg(kMaxEntries),
                              fault);
    // Reading stops at the first fault, so at most one item's error is reported.
    for (qsizetype i = 0; i < objects.size() && fault.isEmpty(); ++i) {
        const QString place = ItemPlace("objects", i);
        if (!IsObject(objects[i], place, fault))
            break;
        const QJsonObject item = objects[i].toObject();
        FieldReader r(item, place, fault);
        AreaObject o;
        o.IsSpecial = r.Flag("special");
        o.X = r.Number("x", 0, 15);
        o.Y = r.Number("y", 0, kLargestStreamRow);
        // A special object's type may only be kSpecialTypeCode and defaults to it, so "type" can
        // be left out for special objects but is required for others.
        if (o.IsSpecial)
            o.Type = r.Number("type", kSpecialTypeCode, kSpecialTypeCode, kSpecialTypeCode);
        else
            o.Type = r.Number("type", 0, 255);
        o.Param1 = r.Number("param1", 0, 255, 0);
        o.Param2 = r.Number("param2", 0, 255, 0);
        // The layer is optional, 0 when absent, and may be as high as the entry limit.
        o.Layer = r.Number("layer", 0, kMaxEntries, 0);
        content.Objects.push_back(o);
    }
}

void ReadEnemies(const QJsonObject &top, AreaContent &content, QString &fault)
{
    const QJsonArray enemies = ArrayOf(top, "enemies", fault);
    if (enemies.size() > kMaxEntries)
        FieldReader::SetFault(QStringLiteral("enemies"),
                              QStringLiteral("%1 enemies; an area holds at most %2")
                                  .arg(enemies.size())
                                  .arg(kMaxEntries),
                              fault);
    // The page axis is X in a horizontal area (header bit 0 set), Y in a vertical one.
    const bool vertical = content.HeaderBits[0] == 0;
    // Along the page axis, coordinates may reach page 100's last cell, 1615; across it they stay
    // 0..15. This depends on content.HeaderBits, so ReadHeader must run first.
    const int xHigh = vertical ? 15 : kLargestEnemyPageCoordinate;
    const int yHigh = vertical ? kLargestEnemyPageCoordinate : 15;
    for (qsizetype i = 0; i < enemies.size() && fault.isEmpty(); ++i) {
        const QString place = ItemPlace("enemies", i);
        if (!IsObject(enemies[i], place, fault))
            break;
        const QJsonObject item = enemies[i].toObject();
        FieldReader r(item, place, fault);
        AreaEnemy e;
        e.Type = r.Number("type", 0, 255);
        e.X = r.Number("x", 0, xHigh);
        e.Y = r.Number("y", 0, yHigh);
        content.Enemies.push_back(e);
    }
}

// Sums the record lengths from index first onward. Callers pass 1 because the entries of these
// lists start at index 1.
int LevelBytes(const std::vector<AreaObject> &objects, std::size_t first)
{
    int bytes = 0;
    for (std::size_t n = first; n < objects.size(); ++n)
        bytes += objects[n].RecordLength();
    return bytes;
}

}  // namespace

// Works on a copy, so converting to stream form leaves the caller's document in its editing form.
QJsonObject AreaJson(const AreaDocument &doc, int area, RomVariant variant)
{
    AreaDocument d = doc;
    ToStreamForm(d);
    QJsonArray header;
    for (std::uint8_t b : PackHeader(d.HeaderBits))
        header.append(int(b));
    QJsonArray objects;
    // Entries are written from index 1 to the count, in list order. That order is the order
    // ReadAreaJson rebuilds.
    for (int n = 1; n <= d.ObjectCount(); ++n) {
        const AreaObject &o = d.Objects[n];
        objects.append(QJsonObject{{QStringLiteral("type"), o.Type},
                                   {QStringLiteral("x"), o.X},
                                   {QStringLiteral("y"), o.Y},
                                   {QStringLiteral("param1"), o.Param1},
                                   {QStringLiteral("param2"), o.Param2},
                                   {QStringLiteral("special"), o.IsSpecial},
                                   {QStringLiteral("layer"), o.Layer}});
    }
    QJsonArray enemies;
    for (int n = 1; n <= d.EnemyCount(); ++n) {
        const AreaEnemy &e = d.Enemies[n];
        enemies.append(QJsonObject{{QStringLiteral("type"), e.Type},
                                   {QStringLiteral("x"), e.X},
                                   {QStringLiteral("y"), e.Y}});
    }
    // Only "header", "objects" and "enemies" are read back. The other keys describe the area's
    // place and free space.
    return QJsonObject{{QStringLiteral("area"), area},
                       {QStringLiteral("variant"), VariantName(variant)},
                       {QStringLiteral("header"), header},
                       {QStringLiteral("is_vertical"), d.IsVertical},
                       {QStringLiteral("level_data_offset"), d.LevelDataOffset},
                       {QStringLiteral("enemy_data_offset"), d.EnemyDataOffset},
                       {QStringLiteral("enemy_data_end"), d.EnemyDataEnd},
                       {QStringLiteral("free_level_bytes"), d.FreeLevelBytes},
                       {QStringLiteral("free_enemy_bytes"), d.FreeEnemyBytes},
                       {QStringLiteral("last_enemy_page"), d.LastEnemyPage},
                       {QStringLiteral("objects"), objects},
                       {QStringLiteral("enemies"), enemies}};
}

Outcome ReadAreaJson(const QByteArray &text, AreaContent &content)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(text, &error);
    // A syntax error is reported at the parser's byte offset, turned into a line and column of the
    // text.
    if (error.error != QJsonParseError::NoError)
        return Outcome::Failure(LineAndColumn(text, error.offset) + QStringLiteral(": ") +
                                error.errorString());
    if (!json.isObject())
        return Outcome::Failure(QStringLiteral("line 1, column 1: expected an object with "
                                               "\"header\", \"objects\" and \"enemies\""));
    const QJsonObject top = json.object();
    // Reads into a local value and assigns it only on success, so on any fault the caller's
    // content is left as it was.
    AreaContent read;
    QString fault;
    // The order matters: the enemy ranges use the direction taken from the header.
    ReadHeader(top, read, fault);
    if (fault.isEmpty())
        ReadObjects(top, read, fault);
    if (fault.isEmpty())
        ReadEnemies(top, read, fault);
    if (!fault.isEmpty())
        return Outcome::Failure(fault);
    content = std::move(read);
    return Outcome::Success();
}

void PutAreaContent(AreaDocument &doc, const AreaContent &content)
{
    // The old byte total and enemy count are taken before the lists are replaced, so the free
    // counts below can be adjusted by the difference.
    const int oldLevelBytes = LevelBytes(doc.Objects, 1);
    const int oldEnemies = doc.EnemyCount();
    doc.HeaderBits = content.HeaderBits;
    // Header bit 0 set means a horizontal area (IsVertical 0), and clear means vertical.
    doc.IsVertical = 1 - doc.HeaderBits[0];
    // Keeps the slot at index 0 and replaces everything after it with the new entries.
    doc.Objects.resize(1);
    doc.Objects.insert(doc.Objects.end(), content.Objects.begin(), content.Objects.end());
    ToEditingForm(doc);
    doc.Enemies.resize(1);
    doc.Enemies.insert(doc.Enemies.end(), content.Enemies.begin(), content.Enemies.end());

    // For example, objects taking 30 bytes replaced by ones taking 36 lower FreeLevelBytes by 6.
    // The result may go below 0.
    doc.FreeLevelBytes += oldLevelBytes - LevelBytes(doc.Objects, 1);
    // Each enemy takes 2 bytes. Going from 5 enemies to 3 frees 4 bytes.
    doc.FreeEnemyBytes += 2 * (oldEnemies - doc.EnemyCount());
    // Enemies beyond the last page open pages of their own, one byte each.
    for (int n = 1; n <= doc.EnemyCount(); ++n) {
        const AreaEnemy &e = doc.Enemies[std::size_t(n)];
        // For example, with LastEnemyPage 3, an enemy of a horizontal area at X 70 is on page 4.
        // That opens one page and costs one byte.
        const int page = (doc.IsVertical ? e.Y : e.X) / 16;
        if (page > doc.LastEnemyPage) {
            doc.FreeEnemyBytes -= page - doc.LastEnemyPage;
            doc.LastEnemyPage = page;
        }
    }
}

}  // namespace reshaper
