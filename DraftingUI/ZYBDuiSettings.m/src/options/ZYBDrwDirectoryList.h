#pragma once

#include "options/ZYBDrwDirectory.h"

#include <host/system/ZYBCollections.h>

/// A list that owns copies of directories. Positions count from 1, and entries match by their relative part.
class ZYBDrwDirectoryList
{
public:
    explicit ZYBDrwDirectoryList(int initialAllocation = 0) : _entries(initialAllocation) {}
    ZYBDrwDirectoryList(ZYBDrwDirectoryList const&) = delete;
    ZYBDrwDirectoryList& operator=(ZYBDrwDirectoryList const&) = delete;
    ~ZYBDrwDirectoryList() { RemoveAll(); }

    int Size() const { return _entries.Size(); }
    ZYBDrwDirectory* operator[](int position) const { return static_cast<ZYBDrwDirectory*>(_entries[position]); }
    /// The first match from `start` on, or 0.
    int Locate(ZYBDrwDirectory const& item, int start) const;

    void Append(ZYBDrwDirectory const& item) { _entries.Append(new ZYBDrwDirectory(item)); }
    void RemovePosition(int position);
    /// Removes the first match of each entry of the other list, and says how many there were.
    int RemoveList(ZYBDrwDirectoryList const& other);
    void RemoveAll();

private:
    ZYBRawCollPV _entries;
};
