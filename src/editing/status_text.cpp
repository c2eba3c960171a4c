/*
 * Formats the status-bar texts for the selected object and enemy and the line of header bits.
 * MakeStatusTexts reads the selection indices from the editor state and falls back to entry 0 when
 * an index is out of range. It names an object in one of three ways, chosen by the property
 * tables: as a special object, as a door pointer or as an ordinary object.
 */
#include "editing/status_text.h"

#include "editing/name_tables.h"
#include "view/property_tables.h"

namespace reshaper {

namespace {

// Selections count from 1. Index 0, a negative index or one past ObjectCount() returns Objects[0],
// so an empty selection still formats, as that first entry.
const AreaObject &ObjectOrEmpty(const AreaDocument &doc, int index)
{
    return index >= 1 && index <= doc.ObjectCount() ? doc.Objects[std::size_t(index)]
                                                    : doc.Objects[0];
}

// Same rule for enemies: 1..EnemyCount() are valid, and anything else gives Enemies[0].
const AreaEnemy &EnemyOrEmpty(const AreaDocument &doc, int index)
{
    return index >= 1 && index <= doc.EnemyCount() ? doc.Enemies[std::size_t(index)]
                                                   : doc.Enemies[0];
}

const QString kSeparator = QStringLiteral("   ");

}  // namespace

// Uppercase hexadecimal, padded with zeros to two digits: 10 gives "0A". Wider values are not cut,
// so 300 gives "12C".
QString TwoDigitHex(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

StatusTexts InitialStatusTexts()
{
    StatusTexts t;
    t.ObjectPosition = QStringLiteral("X: 000     Y:00");
    t.ObjectType = QStringLiteral("Object type: 00");
    t.ObjectDescription = QStringLiteral("Nothing");
    t.EnemyNumber = QStringLiteral("Enemy #000");
    t.EnemyPosition = QStringLiteral("X: 000     Y:00");
    t.EnemyType = QStringLiteral("Enemy type: 00");
    t.EnemyDescription = QStringLiteral("Nothing");
    return t;
}

StatusTexts MakeStatusTexts(const EditorState &state, const PropertyTables &properties,
                            const NameTables &names)
{
    const AreaDocument &doc = state.Document;
    StatusTexts t;
    t.ShowEnemySection = state.EditTarget == 1;

    const int index = state.SelectedObject;
    const AreaObject &o = ObjectOrEmpty(doc, index);
    t.ObjectPosition = QStringLiteral("X:") + TwoDigitHex(o.X) + kSeparator +
                       QStringLiteral("Y:") + TwoDigitHex(o.Y) + kSeparator +
                       QStringLiteral("Z:") + TwoDigitHex(o.Layer);
    // The special kind sets how many parameters are shown. With 2 or more both show; with 1 only
    // the first shows and the second is blanked; with 0 the text is "none". For example, count 1
    // and Param1 5 give "Parameters: 05 ", with a trailing space.
    if (o.IsSpecial) {
        const int kind = o.SpecialKind();
        const int count = SpecialParamCount[std::size_t(kind)];
        QString a = TwoDigitHex(o.Param1);
        QString b = TwoDigitHex(o.Param2);
        if (count < 2)
            b.clear();
        if (count == 0)
            a = QStringLiteral("none");
        t.ObjectType = QStringLiteral("Parameters: ") + a + QLatin1Char(' ') + b;
        t.ObjectDescription = names.SpecialObjectNameTable[std::size_t(kind)];
    } else if (IsDoorPointer(properties, doc, index, state.Options.ShowPointersAsObjects)) {
        t.ObjectType = QStringLiteral("Parameter: ") + TwoDigitHex(o.Type);
        t.ObjectDescription = QStringLiteral("Pointer for door, entrance, etc. (previous object)");
    } else {
        t.ObjectType = QStringLiteral("Object type: ") + TwoDigitHex(o.Type);
        t.ObjectDescription = names.ObjectName(ObjectSet(doc), TypeCode(o));
    }

    const AreaEnemy &e = EnemyOrEmpty(doc, state.SelectedEnemy);
    // A negative selection prints as 000. Other values are zero-padded to three decimal digits, so
    // 7 gives "Enemy #007".
    t.EnemyNumber = QStringLiteral("Enemy #") +
                    QString::number(std::max(0, state.SelectedEnemy)).rightJustified(3, QLatin1Char('0'));
    t.EnemyPosition = QStringLiteral("X:") + TwoDigitHex(e.X) + kSeparator + QStringLiteral("Y:") +
                      TwoDigitHex(e.Y);
    t.EnemyType = QStringLiteral("Enemy type: ") + TwoDigitHex(e.Type);
    // Only the type's low byte indexes the enemy name table.
    t.EnemyDescription = names.EnemyNameTable[std::size_t(e.Type & 255)];
    return t;
}

// Prints 32 bits as four groups of eight. Each digit is preceded by a space and each group is
// followed by one more, so a zero first byte gives " 0 0 0 0 0 0 0 0 " before the second group
// starts.
QString HeaderBitText(const HeaderBitArray &bits)
{
    QString text;
    for (int byte = 0; byte < 4; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            text += QLatin1Char(' ');
            text += bits[std::size_t(8 * byte + bit)] ? QLatin1Char('1') : QLatin1Char('0');
        }
        text += QLatin1Char(' ');
    }
    return text;
}

}  // namespace reshaper
