/*
 * Builds the description tables once, in passes where later writes overwrite earlier ones. Each of
 * the 16 object sets gets fixed texts for codes 0x00..0x2F and computed texts for the sized ranges
 * above them. Set-specific rows then replace some ranges in every fourth set, and the chain row
 * replaces the ladder range in the listed sets. Special kinds copy a fixed list. Enemy types take
 * a fixed list, ranged placeholders, and boss entries derived from earlier entries.
 */
#include "core/editing/name_tables.h"

#include "core/area/property_tables.h"
#include "core/common/code_lists.h"

#include <string_view>

namespace reshaper {

namespace {

// Pairs one object type code with its text; BuildNameTables writes each entry by its Code, so the
// order of the list does not matter.
struct FixedName {
    int Code;
    std::string_view Text;
};

/** Object types 0x00..0x2F, two codes a line as they are listed side by side. */
// clang-format off
constexpr FixedName kFixedObjectNames[] = {
    {0x00, "Mushroom block"}, {0x18, "Brick background, 6 large, extends to ground"},
    {0x01, "POW block"}, {0x19, "Brick wall, 6 large, extends to ground"},
    {0x02, "Bombable rock"}, {0x1A, "Vegetable thrower (used in Wart's room)"},
    {0x03, "Vine"}, {0x1B, "???"},
    {0x04, "Jar (small, can't go in)"}, {0x1C, "uses next object as a pointer, can go in"},
    {0x05, "Ladder (1 square)"}, {0x1D, "uses next object as a pointer, can go in"},
    {0x06, "Jar, extends to ground, can go in"}, {0x1E, "Big mouth entrance used in desert"},
    {0x07, "Jar, extends to ground, can go in (not the same as #06)"}, {0x1F, "Large red platform background, extends to ground"},
    {0x08, "Jar, extends to ground, can't go in (used for warp zones)"}, {0x20, "Herb with coin"},
    {0x09, "Locked door (uses next object as a pointer)"}, {0x21, "Herb with fresh vegetable"},
    {0x0A, "Door (uses next object as a pointer)"}, {0x22, "Herb with small vegetable"},
    {0x0B, "Dark entrance (uses next object as a pointer)"}, {0x23, "Herb with rocket"},
    {0x0C, "Vine, extends to ground"}, {0x24, "Herb with turtle shell"},
    {0x0D, "Vine, extends to ground (no top)"}, {0x25, "Herb with bomb"},
    {0x0E, "Star background (must be placed on top of page)"}, {0x26, "Herb with potion"},
    {0x0F, "Red pillar, extends to ground"}, {0x27, "Herb with 1UP"},
    {0x10, "Cloud"}, {0x28, "Herb with POW"},
    {0x11, "Small cloud"}, {0x29, "Cherry"},
    {0x12, "Vine, extends to top"}, {0x2A, "Herb with Bob-omb (going to explode)"},
    {0x13, "Entrance/exit (light right)"}, {0x2B, "1st Mushroom (in sub-space)"},
    {0x14, "Entrance/exit (light left)"}, {0x2C, "White/red evil head"},
    {0x15, "White entrance, extends to ground"}, {0x2D, "2nd Mushroom (in sub-space)"},
    {0x16, "Tree, extends to ground"}, {0x2E, "Whale eye"},
    {0x17, "Pyramid"}, {0x2F, "Wood wall, 1 square"},
};

/** Marks a row whose text carries no number. */
constexpr int kNoNumber = -1;

/**
 * Sized objects: Before, the number n = code - Minus (with its leading space), Unit, "s" when
 * Plural and n > 1, After. Rows without a number are Before alone.
 */
struct SizedName {
    // The codes the row applies to, written as text that ForEachCode walks: a range or a single
    // code.
    CodeList Codes;
    // Subtracted from the code to get the shown number, so 0x2F makes 0x30 read as 1 and 0x3F as
    // 16; kNoNumber makes the row print Before alone.
    int Minus;
    std::string_view Before;
    std::string_view Unit = {};
    bool Plural = false;
    std::string_view After = {};
};

/** Pass 1, every object set. */
constexpr SizedName kSizedObjectNames[] = {
    {"0x30..0x3F", 0x2F, "Row of", " X-block", true},
    {"0x40..0x4F", 0x3F, "Row of", " X-block", true},
    {"0x50..0x5F", 0x4F, "Row of", " herb", true, " with small vegetables"},
    {"0x60..0x6F", 0x5F, "Bridge,", " square", true, " large"},
    {"0x70..0x7F", 0x6F, "Row of", " spike", true},
    {"0x80..0x8F", 0x7F, "Column of", " bombable rock", true},
    {"0x90..0x9F", 0x8F, "Column of", " brown brick", true},
    {"0xA0..0xAF", 0x9F, "Ladder,", " square", true, " high"},
    {"0xB0", kNoNumber, "Whale (for World 4), very large"},
    {"0xB1..0xBF", 0xAF, "Whale (for World 4), ", " squares large"},
    {"0xC0", kNoNumber, "Green platform, very large"},
    {"0xC1..0xCF", 0xBF, "Green platform, ", " squares large"},
    {"0xD0", kNoNumber, "Red wood platform, very large"},
    {"0xD1..0xDF", 0xCF, "Red wood platform, ", " squares large"},
    {"0xE0", kNoNumber, "Cloud platform, very large"},
    {"0xE1..0xEF", 0xDF, "Cloud platform, ", " squares large"},
    {"0xF0", kNoNumber, "Waterfall, very large"},
    {"0xF1..0xFF", 0xEF, "Waterfall, ", " squares large"},
    {"256", kNoNumber, "Special object"},
};

/** Pass 2, for object set b + SetOffset with b = 0, 4, 8, 12. */
struct SetName {
    // Added to each base 0, 4, 8 and 12, so an offset of 1 names sets 1, 5, 9 and 13.
    int SetOffset;
    SizedName Name;
};

// Applied after every set has its pass-1 names, so each row replaces the generic text for its
// range in its four sets only.
constexpr SetName kSetObjectNames[] = {
    {0, {"0x30..0x3F", 0x2F, "Row of", " brick", true}},
    {0, {"0x80..0x8F", 0x7F, "Column of", " brown brick", true}},
    {1, {"0x30..0x3F", 0x2F, "Row of", " wood block", true}},
    {1, {"0x40..0x4F", 0x3F, "Sand platform,", " square", true, " large"}},
    {1, {"0x80..0x8F", 0x7F, "Column of", " blanked-out square", true}},
    {3, {"0x80..0x8F", 0x7F, "Column of", " brick", true}},
};

/** Pass 3: chains instead of ladders in these object sets. */
constexpr CodeList kChainSets = "4, 5, 6, 7";
// Applied last among the object passes, so in the chain sets it replaces the pass-1 ladder text
// for 0xA0..0xAF.
constexpr SizedName kChainName = {"0xA0..0xAF", 0x9F, "Chain,", " square", true, " high"};

// Indexed by the special object's kind, 0..15, and copied in that order into
// SpecialObjectNameTable.
constexpr std::string_view kSpecialObjectNames[16] = {
    "Special object, changes ground setting",       // 0
    "Special object, changes ground setting",       // 1
    "Special object, skips one page",               // 2
    "Special object, skips two pages",              // 3
    "Special object, places next objects at start", // 4
    "Special object, acts as a pointer",            // 5
    "Special object, changes ground type",          // 6
    "Special object, probably not used",            // 7
    "Special object, probably not used",            // 8
    "Special object, probably not used",            // 9
    "Special object, probably not used",            // 10
    "Special object, probably not used",            // 11
    "Special object, probably not used",            // 12
    "Special object, probably not used",            // 13
    "Special object, probably not used",            // 14
    "Special object, ends level data",              // 15
};

/** Enemy types 0..74. */
constexpr std::string_view kFixedEnemyNames[] = {
    "Heart", "Shyguy (red)", "Tweeter", "Shyguy (pink)", "Porcupo", "Snifit (red)",
    "Snifit (grey)", "Snifit (pink)", "Ostro", "Bob-omb", "Albatoss (with Bob-omb)",
    "Albatoss, goes right", "Albatoss, goes left", "Ninji (running)", "Ninji (jumping)",
    "Beezo (red, swooping)", "Beezo (grey, flies straight)", "Wart's bubble",
    "Pidgit (with carpet)", "Trouter", "Hoopstar", "Shyguy, comes out of jars",
    "Bob-omb, comes out of jars", "Phanto", "Cobrat (in jar)", "Cobrat (in sand)", "Pokey",
    "Stray bullet", "Birdo (grey)", "Mouser", "Stray egg", "Triclyde", "Stray fireball",
    "Clawglip", "Stray rock", "Panser (red)", "Panser (pink)", "Panser (grey)", "Autobomb",
    "Stray autobomb fireball", "Whale spout", "Flurry", "Fryguy", "Little fryguy", "Wart",
    "Hawkmouth", "Spark (1)", "Spark (2)", "Spark (3)", "Spark (4)", "Small vegetable",
    "Fresh vegetable", "Other vegetable (used by vegetable thrower)", "Turtle shell", "Coin",
    "Bomb (explodes)", "Rocket (weird)", "Mushroom block (weird)", "POW block (can go through)",
    "Rolling red wood platform", "Door, leads to sub-space", "Key", "Potion", "Mushroom",
    "1-UP mushroom", "Pidgit's carpet", "Hawkmouth (faces right)", "Hawkmouth (faces left)",
    "Crystal ball", "Star", "Stopwatch", "Albatoss attack (with Bob-ombs)", "Beezo attack",
    "Stop albatoss/beezo attack", "Vegetable throw (used in Wart's room)",
};
// Keeps the list matched to the types it fills: entry i becomes the name of enemy type i.
static_assert(std::size(kFixedEnemyNames) == 75);

// The 128..255 range is filled last of all, so it overrides anything an earlier step wrote there.
constexpr CodeList kCrashingEnemies = "75..91";
constexpr std::string_view kCrashingEnemyName = "??? (may crash game)";
constexpr std::string_view kBossSuffix = " (level boss, makes a door appear when defeated)";
constexpr CodeList kUnknownEnemies = "128..255";
constexpr std::string_view kUnknownEnemyName = "???";
// clang-format on

QString Text(std::string_view text)
{
    // Builds the string from pointer and length, because a string_view need not end with a
    // terminator.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

/** A number in a description: one leading space (the sign's place), then its digits. */
QString NumberText(int n)
{
    // For n = 4 this gives " 4", so Before and the number are joined by exactly one space.
    return QLatin1Char(' ') + QString::number(n);
}

// Example: 0x33 under the X-block row gives n = 0x33 - 0x2F = 4 and "Row of 4 X-blocks"; 0x30
// gives n = 1 and "Row of 1 X-block".
QString SizedText(const SizedName &row, int code)
{
    // A kNoNumber row uses Before as its whole text, and Unit and After are ignored.
    if (row.Minus == kNoNumber)
        return Text(row.Before);
    const int n = code - row.Minus;
    QString text = Text(row.Before) + NumberText(n) + Text(row.Unit);
    // The "s" goes after the unit and before After, so 0x62 gives "Bridge, 3 squares large".
    if (row.Plural && n > 1)
        text += QLatin1Char('s');
    return text + Text(row.After);
}

void ApplyName(std::array<QString, 257> &names, const SizedName &row)
{
    // Overwrites, for each code of the row, whatever an earlier pass wrote there.
    ForEachCode(row.Codes, [&](int code) { names[code] = SizedText(row, code); });
}

}  // namespace

const QString &NameTables::ObjectName(int objectSet, int typeCode) const
{
    // The set is masked to 0..15, and codes above 256 fall to entry 256, which pass 1 names
    // "Special object" in every set.
    return ObjectNameTable[objectSet & 15][typeCode > 256 ? 256 : typeCode];
}

NameTables BuildNameTables()
{
    // Every table starts with empty strings; any entry that no step below writes stays empty.
    NameTables t;
    // Pass 1 gives all 16 sets the same base names. The fixed rows cover 0x00..0x2F and the sized
    // rows cover 0x30..0xFF and 256, so the two never overlap.
    for (auto &names : t.ObjectNameTable) {
        for (const FixedName &fixed : kFixedObjectNames)
            names[fixed.Code] = Text(fixed.Text);
        for (const SizedName &row : kSizedObjectNames)
            ApplyName(names, row);
    }
    // Pass 2 runs once per group of four sets and writes each row into set base + SetOffset; the
    // wood-block row, for example, lands in sets 1, 5, 9 and 13.
    for (int base = 0; base < 16; base += 4)
        for (const SetName &row : kSetObjectNames)
            ApplyName(t.ObjectNameTable[base + row.SetOffset], row.Name);
    // Must follow pass 1, since it replaces the ladder text in the sets listed in kChainSets.
    ForEachCode(kChainSets, [&](int set) { ApplyName(t.ObjectNameTable[set], kChainName); });

    for (int kind = 0; kind < 16; ++kind)
        t.SpecialObjectNameTable[kind] = Text(kSpecialObjectNames[kind]);

    for (std::size_t type = 0; type < std::size(kFixedEnemyNames); ++type)
        t.EnemyNameTable[type] = Text(kFixedEnemyNames[type]);
    ForEachCode(kCrashingEnemies,
                [&](int type) { t.EnemyNameTable[type] = Text(kCrashingEnemyName); });
    // Each boss type copies the name of the type kBossEnemyOffset below it and appends the suffix.
    // It reads what the steps above wrote, so it must run after them.
    for (int type = kFirstBossEnemy; type <= kLastBossEnemy; ++type) {
        t.EnemyNameTable[type] = t.EnemyNameTable[type - kBossEnemyOffset] + Text(kBossSuffix);
    }
    // Runs last, so it replaces any entry in 128..255 that an earlier step wrote.
    ForEachCode(kUnknownEnemies,
                [&](int type) { t.EnemyNameTable[type] = Text(kUnknownEnemyName); });
    return t;
}

}  // namespace reshaper
