#pragma once

#include "options/ZYBDrwDirectoryList.h"

/// A list of directories in one text, separated by ";".
class ZYBDrwConcatenationPath
{
public:
    explicit ZYBDrwConcatenationPath(ZYBUnicodeString path) : _path(std::move(path)) {}

    /// Joins the relative part to every directory.
    void Concatenate(ZYBUnicodeString const& relativePart);
    void RemoveMissingDirectories();
    ZYBUnicodeString GetPath() const { return _path; }

private:
    void Split(ZYBUnicodeString const& relativePart, ZYBDrwDirectoryList& directories) const;
    void Join(ZYBDrwDirectoryList const& directories);

    ZYBUnicodeString _path;
};
