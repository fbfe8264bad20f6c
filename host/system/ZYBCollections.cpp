#include <host/system/ZYBCollections.h>

#include <algorithm>
#include <unordered_set>

ZYBRawCollPV::ZYBRawCollPV(int initialAllocation)
{
    _items.reserve(std::max(initialAllocation, 0));
}

void ZYBListValZYBUnicodeString::RemoveDuplicates()
{
    std::unordered_set<std::string> seen;
    std::erase_if(_items, [&](ZYBUnicodeString const& text) { return !seen.insert(text.Text()).second; });
}

void ZYBListValZYBUnicodeString::Sort(Order order)
{
    // An order may answer "negative" for equal texts, so only "positive" is a strict comparison.
    std::ranges::sort(_items, [order](ZYBUnicodeString a, ZYBUnicodeString b) { return order(&b, &a) > 0; });
}

ZYBUnicodeString ZYBToken::GetNextToken(char const* separators)
{
    _rest.erase(0, _rest.find_first_not_of(separators));
    std::string token = _rest.substr(0, _rest.find_first_of(separators));
    _rest.erase(0, token.size());
    return token;
}
