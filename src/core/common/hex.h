#pragma once

#include <QString>

namespace reshaper {

/** A byte value as the editor shows it: upper-case hexadecimal, at least two digits ("0A", "12C"). */
inline QString HexByte(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

/** A file offset as the editor shows it: upper-case hexadecimal without leading zeros ("101C9"). */
inline QString HexOffset(qint64 value)
{
    return value < 0 ? QLatin1Char('-') + QString::number(-value, 16).toUpper()
                     : QString::number(value, 16).toUpper();
}

}  // namespace reshaper
