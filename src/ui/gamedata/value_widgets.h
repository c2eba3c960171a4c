#pragma once

#include "core/gamedata/byte_fields.h"

#include <QString>

#include <cstdint>

class QComboBox;
class QLabel;
class QSlider;
class QWidget;

namespace reshaper {

struct NameTables;

/**
 * A drop-down list of the 256 enemy and object numbers, each as "0A  name": for bytes that hold
 * an enemy or item number, which a slider over 256 steps would hide. Entry n is number n.
 */
QComboBox *MakeEnemyBox(const NameTables &names, QWidget *parent);

/** A slider over the values of \a rule (signed ones run -128..127) with steps of 16. */
QSlider *MakeByteSlider(DisplayRule rule, int width, QWidget *parent);

/** A quiet label beside a value that shows its byte in hexadecimal ("0xF0"). */
QLabel *MakeHexLabel(QWidget *parent);

/** A quiet label that names a value's unit, or describes it. */
QLabel *MakeNoteLabel(const QString &text, QWidget *parent);

/** The byte of a slider at \a position (a signed position is taken as its two's complement). */
inline std::uint8_t ByteOfPosition(int position)
{
    return std::uint8_t(position & 255);
}

}  // namespace reshaper
