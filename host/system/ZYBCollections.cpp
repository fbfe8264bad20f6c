#include <host/system/ZYBCollections.h>

#include <algorithm>
#include <sstream>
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

std::vector<ZYBUnicodeString> ZYBToken::CutAt(char separator) const
{
    std::vector<ZYBUnicodeString> tokens;
    std::istringstream text(_text);
    for (std::string token; std::getline(text, token, separator);)
        if (!token.empty())
            tokens.emplace_back(token);
    return tokens;
}
