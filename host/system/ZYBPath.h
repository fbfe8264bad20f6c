#pragma once

#include <host/system/ZYBUnicodeString.h>

#include <vector>

// Path services. They take "\" and "/" alike, doubled too, and return a result code.

/// Joins `relative` to `path`, in place. Either may be empty.
ZYB_EXPORT long ZYBMakePath(ZYBUnicodeString& path, ZYBUnicodeString const& relative);

/// The absolute path with links resolved, in a new string that the caller deletes. The path need not exist;
/// an empty one stays empty.
ZYB_EXPORT long ZYBGetRealPath(ZYBUnicodeString const& path, ZYBUnicodeString** resolved, int flags);

/// A folder being read.
struct ZYBDirectory {
    std::vector<ZYBUnicodeString> unread;
};

ZYB_EXPORT long ZYBOpenDirectory(ZYBUnicodeString const& path, ZYBDirectory& directory);
/// Delivers the name of another entry; fails when none is left.
ZYB_EXPORT long ZYBReadDirectory(ZYBDirectory& directory, ZYBUnicodeString& name);
ZYB_EXPORT void ZYBCloseDirectory(ZYBDirectory& directory);
