#pragma once

#include <host/objects/ZYBBaseUnknown.h>
#include <host/system/ZYBUnicodeString.h>

/// An array of texts as automation interfaces take it.
struct ZYB_EXPORT ZYBSafeArrayVariant : ZYBBaseUnknown {
    std::vector<ZYBUnicodeString> texts;
};

/// Null when memory runs out.
inline ZYBSafeArrayVariant* BuildSafeArrayVariant(ZYBUnicodeString const* texts, int count)
{
    auto* array = new ZYBSafeArrayVariant;
    if (array)
        array->texts.assign(texts, texts + count);
    return array;
}

inline void FreeVariantSafeArray(ZYBSafeArrayVariant* array)
{
    delete array;
}
