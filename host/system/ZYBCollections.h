#pragma once

#include <host/system/ZYBUnicodeString.h>

#include <vector>

/// A list of pointers that it does not own. Positions count from 1.
class ZYB_EXPORT ZYBRawCollPV
{
public:
    explicit ZYBRawCollPV(int initialAllocation = 0);

    int Size() const { return static_cast<int>(_items.size()); }
    void* operator[](int position) const { return _items[position - 1]; }
    void Append(void* item) { _items.push_back(item); }
    void RemovePosition(int position) { _items.erase(_items.begin() + position - 1); }

private:
    std::vector<void*> _items;
};

/// A list of texts.
class ZYB_EXPORT ZYBListValZYBUnicodeString
{
public:
    /// Positive when the first text belongs after the second.
    using Order = int (*)(ZYBUnicodeString*, ZYBUnicodeString*);

    int Size() const { return static_cast<int>(_items.size()); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void Append(ZYBUnicodeString const& text) { _items.push_back(text); }
    void RemoveAll() { _items.clear(); }
    /// Keeps the first of each group of equal texts.
    void RemoveDuplicates();
    void Sort(Order order);

private:
    std::vector<ZYBUnicodeString> _items;
};

/// Cuts a text into tokens, skipping empty ones.
class ZYB_EXPORT ZYBToken
{
public:
    explicit ZYBToken(ZYBUnicodeString const& text) : _text(text.Text()) {}

    std::vector<ZYBUnicodeString> CutAt(char separator) const;

private:
    std::string _text;
};
