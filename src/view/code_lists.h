#pragma once

#include <QtGlobal>

#include <string_view>

namespace reshaper {

/*
 * Lists of type codes as the tables write them: "6, 7, 8", "32..40, 42", "0x30..0x7F".
 * Numbers are decimal or, with a 0x prefix, hexadecimal; "a..b" is the range a to b inclusive.
 * Keeping the lists as text lets every table row read like the row it was copied from.
 */

namespace code_lists_detail {

constexpr int ParseNumber(std::string_view text)
{
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    int value = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        Q_ASSERT(digit >= 0);
        value = value * base + digit;
    }
    return value;
}

constexpr std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

}  // namespace code_lists_detail

/** Calls \a visit(code) for every code of \a list, in the order written. */
template <typename Visit>
constexpr void ForEachCode(std::string_view list, Visit &&visit)
{
    using namespace code_lists_detail;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view item = Trimmed(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        const auto dots = item.find("..");
        const int first = ParseNumber(Trimmed(item.substr(0, dots)));
        const int last =
            dots == std::string_view::npos ? first : ParseNumber(Trimmed(item.substr(dots + 2)));
        for (int code = first; code <= last; ++code)
            visit(code);
    }
}

}  // namespace reshaper
