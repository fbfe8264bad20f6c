#pragma once

#include <host/system/ZYBString.h>
#include <host/system/ZYBUnicodeString.h>

/// The message catalogues in `resources/catalogues`. Each maps a key to a text, or the name of a control to
/// its title and its help.
class ZYB_EXPORT ZYBMsgCatalog
{
public:
    struct Entry {
        ZYBUnicodeString title;
        ZYBUnicodeString help;
    };

    /// Null when the catalogue or the key is unknown.
    static Entry const* Find(ZYBString const& catalogue, ZYBString const& key);

    /// The text of a key, else the default text. No message of this host takes parameters.
    static ZYBUnicodeString BuildMessage(ZYBString const& catalogue, ZYBString const& key,
                                         ZYBUnicodeString const* parameters, int parameterCount,
                                         ZYBUnicodeString const& defaultText);
};
