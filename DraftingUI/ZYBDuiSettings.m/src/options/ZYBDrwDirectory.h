#pragma once

#include <host/system/ZYBUnicodeString.h>

/// A directory with a relative part below it. Both are trimmed and have their environment references expanded,
/// and the directory is resolved.
class ZYBDrwDirectory
{
public:
    ZYBDrwDirectory(ZYBUnicodeString const& directory, ZYBUnicodeString const& relativePart);

    bool HasDirectory() const { return !_directory.IsEmpty(); }
    ZYBUnicodeString const& RelativePart() const { return _relativePart; }
    ZYBUnicodeString FullPath() const;
    bool Exists() const;

private:
    ZYBUnicodeString _directory;
    ZYBUnicodeString _relativePart;
};
