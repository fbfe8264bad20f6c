/*
 * Owns its entries through raw pointers in an untyped collection, so removal has to delete the
 * object as well as its position.
 */
#include "options/ZYBDrwDirectoryList.h"

#include <algorithm>

int ZYBDrwDirectoryList::Locate(ZYBDrwDirectory const& item, int start) const
{
    for (int position = std::max(start, 1); position <= Size(); ++position)
        if ((*this)[position]->RelativePart().Compare(item.RelativePart()) == 0)
            return position;
    return 0;
}

void ZYBDrwDirectoryList::RemovePosition(int position)
{
    // Deleted first, since the pointer is out of reach once its position is gone.
    delete (*this)[position];
    _entries.RemovePosition(position);
}

int ZYBDrwDirectoryList::RemoveList(ZYBDrwDirectoryList const& other)
{
    int const sizeBefore = Size();
    // Two entries of the other list with the same relative part can remove two entries here, one
    // each.
    for (int position = 1; position <= other.Size(); ++position)
        if (int const match = Locate(*other[position], 1))
            RemovePosition(match);
    return sizeBefore - Size();
}

void ZYBDrwDirectoryList::RemoveAll()
{
    while (Size() > 0)
        RemovePosition(Size());
}
