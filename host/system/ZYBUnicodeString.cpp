#include <host/system/ZYBUnicodeString.h>

#include <QString>

ZYBUnicodeString ZYBUnicodeString::Strip(StripMode mode, char character) const
{
    std::string text = _text;
    if (mode & StripTrailing)
        text.erase(text.find_last_not_of(character) + 1);
    if (mode & StripLeading)
        text.erase(0, text.find_first_not_of(character));
    return text;
}

ZYBUnicodeString ZYBUnicodeString::ToLower() const
{
    return QString::fromStdString(_text).toLower().toStdString();
}
