#pragma once

#include <host/system/ZYBExport.h>

#include <string>
#include <utility>

/// A name that programs use: of a control, an icon, a catalogue or a key.
class ZYB_EXPORT ZYBString
{
public:
    ZYBString() = default;
    ZYBString(char const* text) : _text(text ? text : "") {}
    ZYBString(std::string text) : _text(std::move(text)) {}

    char const* ConvertToChar() const { return _text.c_str(); }
    std::string const& Text() const { return _text; }

    ZYBString operator+(ZYBString const& tail) const { return _text + tail._text; }
    bool operator==(ZYBString const&) const = default;

private:
    std::string _text;
};
