/*
 * Prepares a directory and its relative part once, at construction, and joins them anew whenever
 * the full path or its existence is asked for.
 */
#include "options/ZYBDrwDirectory.h"

#include "support/Report.h"

#include <host/system/ZYBEnvironment.h>
#include <host/system/ZYBPath.h>

#include <memory>

namespace {

ZYBUnicodeString Expanded(ZYBUnicodeString const& text)
{
    ZYBUnicodeString expanded = text.Strip(ZYBUnicodeString::StripBoth, ' ');
    ZYBExpandString(expanded);
    return expanded;
}

} // namespace

ZYBDrwDirectory::ZYBDrwDirectory(ZYBUnicodeString const& directory, ZYBUnicodeString const& relativePart)
    : _directory(Expanded(directory)), _relativePart(Expanded(relativePart))
{
    ZYBUnicodeString* resolved = nullptr;
    long const result = ZYBGetRealPath(_directory, &resolved, 0);
    // Takes ownership before the result is looked at, so the string is freed on each of the three
    // branches below.
    std::unique_ptr<ZYBUnicodeString> const owner(resolved);
    // In the two reported cases the trimmed and expanded text stays as the directory, so the
    // object remains usable and `HasDirectory` can still be true.
    if (result < 0)
        drafting::ReportFalse();
    else if (!resolved)
        drafting::ReportNullPointer();
    else
        _directory = *resolved;
}

ZYBUnicodeString ZYBDrwDirectory::FullPath() const
{
    ZYBUnicodeString path = _directory;
    if (ZYBMakePath(path, _relativePart) < 0) {
        drafting::ReportFalse();
        return {};
    }
    return path;
}

bool ZYBDrwDirectory::Exists() const
{
    ZYBDirectory directory;
    // Two empty parts name no directory, so they are turned down before anything is opened.
    if ((_directory.IsEmpty() && _relativePart.IsEmpty()) || ZYBOpenDirectory(FullPath(), directory) != 0)
        return false;
    ZYBCloseDirectory(directory);
    return true;
}
