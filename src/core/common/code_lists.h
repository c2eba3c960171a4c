#pragma once

#include <string_view>

namespace reshaper {

/*
 * Lists of type codes as the tables write them: "6, 7, 8", "32..40, 42", "0x30..0x7F".
 * Numbers are decimal or, with a 0x prefix, hexadecimal; "a..b" is the range a to b inclusive.
 * Keeping the lists as text lets every table row read like the row it was copied from.
 */

namespace code_lists_detail {

/** The number \a text spells, or -1 when it is not a number of the lists. */
constexpr int ParseNumber(std::string_view text)
{
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty() || text.size() > 5)
        return -1;
    int value = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0)
            return -1;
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

/** Calls \a visit(first, last) for every item; false when an item is malformed. */
template <typename Visit>
constexpr bool ForEachItem(std::string_view list, Visit &&visit)
{
    if (Trimmed(list).empty())
        return false;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view item = Trimmed(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        const auto dots = item.find("..");
        const int first = ParseNumber(Trimmed(item.substr(0, dots)));
        const int last =
            dots == std::string_view::npos ? first : ParseNumber(Trimmed(item.substr(dots + 2)));
        if (first < 0 || last < first)
            return false;
        visit(first, last);
    }
    return true;
}

}  // namespace code_lists_detail

/**
 * A code list checked when the program is compiled: the constructor runs at compile time in
 * every build, so a malformed list ("12,,13", "0x3G", "9..3") stops the build.
 */
class CodeList {
public:
    consteval CodeList(const char *text) : m_text(text)
    {
        if (!code_lists_detail::ForEachItem(m_text, [](int, int) {}))
            throw "malformed code list";  // not a constant expression: the build fails here
    }
    constexpr std::string_view Text() const { return m_text; }

private:
    std::string_view m_text;
};

/** Calls \a visit(code) for every code of \a list, in the order written. */
template <typename Visit>
constexpr void ForEachCode(CodeList list, Visit &&visit)
{
    code_lists_detail::ForEachItem(list.Text(), [&](int first, int last) {
        for (int code = first; code <= last; ++code)
            visit(code);
    });
}

}  // namespace reshaper
