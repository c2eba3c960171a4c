/*
 * Turns the selected object and enemy into the status panel's strings. An index outside the lists
 * reads slot 0 so the formatting stays in bounds; those texts are then cleared to show that
 * nothing is selected. Objects are split into special objects, door pointers and ordinary types,
 * each with its own parameter line and description source. HeaderBitText prints the 32 header
 * flags in groups of eight.
 */
#include "core/editing/status_text.h"

#include "core/area/property_tables.h"
#include "core/common/hex.h"
#include "core/editing/name_tables.h"

namespace reshaper {

namespace {

const AreaObject &ObjectOrEmpty(const AreaDocument &doc, int index)
{
    // Indices out of range, including 0 and negatives, fall back to slot 0, so the code below can
    // format without checking first.
    return index >= 1 && index <= doc.ObjectCount() ? doc.Objects[std::size_t(index)]
                                                    : doc.Objects[0];
}

const AreaEnemy &EnemyOrEmpty(const AreaDocument &doc, int index)
{
    return index >= 1 && index <= doc.EnemyCount() ? doc.Enemies[std::size_t(index)]
                                                   : doc.Enemies[0];
}

const QString kSeparator = QStringLiteral("   ");

QString NothingSelected()
{
    return QStringLiteral("Nothing selected");
}

}  // namespace

StatusTexts InitialStatusTexts()
{
    StatusTexts t;
    // Placeholders with zeroed fields, used before MakeStatusTexts has an area to read.
    t.ObjectPosition = QStringLiteral("X: 000     Y:00");
    t.ObjectType = QStringLiteral("Object type: 00");
    t.ObjectDescription = QStringLiteral("Nothing");
    t.EnemyNumber = QStringLiteral("Enemy #000");
    t.EnemyPosition = QStringLiteral("X: 000     Y:00");
    t.EnemyType = QStringLiteral("Enemy type: 00");
    t.EnemyDescription = QStringLiteral("Nothing");
    return t;
}

StatusTexts MakeStatusTexts(const OpenArea &area, const ViewState &view,
                            const PropertyTables &properties, const NameTables &names)
{
    const AreaDocument &doc = area.Document;
    StatusTexts t;
    // 1 is the enemy mode, matching kEnemyTarget.
    t.ShowEnemySection = view.EditTarget == 1;

    const int index = view.SelectedObject;
    const AreaObject &o = ObjectOrEmpty(doc, index);
    const bool noObject = index < 1 || index > doc.ObjectCount();
    t.ObjectPosition = QStringLiteral("X:") + HexByte(o.X) + kSeparator + QStringLiteral("Y:") +
                       HexByte(o.Y) + kSeparator + QStringLiteral("Z:") + HexByte(o.Layer);
    if (noObject) {
        // An empty area, or a selection that a delete or a band took away: no phantom object.
        t.ObjectPosition.clear();
        t.ObjectType.clear();
        t.ObjectDescription = NothingSelected();
    } else if (o.IsSpecial) {
        const int kind = o.SpecialKind();
        // The kind's parameter count decides what is shown: 0 shows "none" with no second byte, 1
        // shows only the first byte, and 2 shows both.
        const int count = SpecialParamCount[std::size_t(kind)];
        QString a = HexByte(o.Param1);
        QString b = HexByte(o.Param2);
        if (count < 2)
            b.clear();
        if (count == 0)
            a = QStringLiteral("none");
        t.ObjectType = QStringLiteral("Parameters: ") + a + QLatin1Char(' ') + b;
        t.ObjectDescription = names.SpecialObjectNameTable[std::size_t(kind)];
    } else if (IsDoorPointer(properties, doc, index, view.Options.ShowPointersAsObjects)) {
        t.ObjectType = QStringLiteral("Parameter: ") + HexByte(o.Type);
        t.ObjectDescription = QStringLiteral("Pointer for door, entrance, etc. (previous object)");
    } else {
        t.ObjectType = QStringLiteral("Object type: ") + HexByte(o.Type);
        // ObjectName masks the set and clamps the code, so any values read here stay inside the
        // table.
        t.ObjectDescription = names.ObjectName(ObjectSet(doc), TypeCode(o));
    }

    const AreaEnemy &e = EnemyOrEmpty(doc, view.SelectedEnemy);
    // Padded to three digits, so 7 gives "Enemy #007"; a negative index shows as 000.
    t.EnemyNumber =
        QStringLiteral("Enemy #") +
        QString::number(std::max(0, view.SelectedEnemy)).rightJustified(3, QLatin1Char('0'));
    t.EnemyPosition =
        QStringLiteral("X:") + HexByte(e.X) + kSeparator + QStringLiteral("Y:") + HexByte(e.Y);
    t.EnemyType = QStringLiteral("Enemy type: ") + HexByte(e.Type);
    // The type is masked to 0..255 to index the 256-entry table.
    t.EnemyDescription = names.EnemyNameTable[std::size_t(e.Type & 255)];
    // The number line is not cleared, so index 0 still reads "Enemy #000".
    if (view.SelectedEnemy < 1 || view.SelectedEnemy > doc.EnemyCount()) {
        t.EnemyPosition.clear();
        t.EnemyType.clear();
        t.EnemyDescription = NothingSelected();
    }
    return t;
}

QString HeaderBitText(const HeaderBitArray &bits)
{
    QString text;
    for (int byte = 0; byte < 4; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            text += QLatin1Char(' ');
            // Bit 8 × byte + bit is written after a space, and an extra space closes each byte, so
            // the result is always 68 characters.
            text += bits[std::size_t(8 * byte + bit)] ? QLatin1Char('1') : QLatin1Char('0');
        }
        text += QLatin1Char(' ');
    }
    return text;
}

}  // namespace reshaper
