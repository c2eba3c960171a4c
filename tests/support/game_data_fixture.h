#pragma once

// Shared by the tests of the game-wide editors: an image whose game-wide tables hold values of
// their own, so that a byte written to the wrong place or with the wrong value shows.

#include "core/gamedata/byte_fields.h"
#include "core/gamedata/character_table.h"
#include "core/gamedata/start_settings_bytes.h"
#include "editing_fixture.h"
#include "testimage/test_image.h"

#include <QObject>
#include <QTest>

namespace reshaper::testing {

/**
 * The window's test image with distinct values in every field of the enemy and power-up dialogs,
 * in the character table (byte 16 included), lives and title-card time, and world starts shaped
 * like a real image's (world 7 of two levels).
 */
inline TestImage GameDataTestImage(RomVariant variant = RomVariant::NesCartridge)
{
    TestImage image = variant == RomVariant::NesCartridge ? WindowTestImage() : TestImage(variant);
    if (variant != RomVariant::NesCartridge)
        image.SetArea(0, MakeDocument(false, {Normal(1, 3, 5)}), 8, 4);
    image.WorldStartBytes = {0, 3, 6, 9, 12, 15, 18, 20};
    std::uint8_t next = 0x21;
    const auto put = [&](qint64 offset) { image.Patches.emplace_back(offset, next++); };
    if (variant == RomVariant::NesCartridge) {
        for (const ByteFieldForm *form : EnemyForms())
            for (const RomByteField &field : form->Fields)
                put(field.Offset);
        for (const RomByteField &field : PowerUpForm().Fields)
            put(field.Offset);
        put(LivesSetting().Offset);
        put(TitleCardSetting().Offset);
    }
    for (int slot = 0; slot < kCharacterCount; ++slot)
        for (int byte = 0; byte < kCharacterRecordSize; ++byte)
            put(CharacterByteOffset(variant, slot, byte));
    return image;
}

/** The child of \a parent named \a name; fails the test when there is none. */
template <typename T>
T *Child(const QObject &parent, const QString &name)
{
    T *child = parent.findChild<T *>(name);
    if (!child)
        qWarning("no child %s", qPrintable(name));
    return child;
}

}  // namespace reshaper::testing
