#pragma once

#include <host/system/ZYBExport.h>

#include <string>
#include <utility>

/// A text that people read or type, held as UTF-8 and ordered by code point.
class ZYB_EXPORT ZYBUnicodeString
{
public:
    enum StripMode { StripLeading = 1, StripTrailing = 2, StripBoth = 3 };

    ZYBUnicodeString() = default;
    ZYBUnicodeString(char const* text) : _text(text ? text : "") {}
    ZYBUnicodeString(std::string text) : _text(std::move(text)) {}

    char const* ConvertToChar() const { return _text.c_str(); }
    std::string const& Text() const { return _text; }
    bool IsEmpty() const { return _text.empty(); }

    /// Negative, 0 or positive as this text sorts before, with or after the other.
    int Compare(ZYBUnicodeString const& other) const { return _text.compare(other._text); }
    ZYBUnicodeString Strip(StripMode mode, char character) const;
    ZYBUnicodeString ToLower() const;

    bool operator==(ZYBUnicodeString const&) const = default;
    bool operator>(ZYBUnicodeString const& other) const { return Compare(other) > 0; }

private:
    std::string _text;
};
