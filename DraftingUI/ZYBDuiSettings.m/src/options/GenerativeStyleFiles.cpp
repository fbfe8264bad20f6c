/*
 * Gathers the names of XML files from the "generativeparameters" folder below each directory
 * listed in two environment variables. The folders are collected first, those that cannot be
 * opened are passed over, and the names found are merged into one list without their paths.
 */
#include "options/GenerativeStyleFiles.h"

#include <host/system/ZYBEnvironment.h>
#include <host/system/ZYBPath.h>
#include <host/system/ZYBResult.h>

int ZYBDrwListGenerativeStyleFiles(ZYBListValZYBUnicodeString& names)
{
    names.RemoveAll();
    ZYBListValZYBUnicodeString folders;
    ZYBDrwGetGenerativeParametersDirectories(folders);
    for (ZYBUnicodeString const& folder : folders) {
        ZYBDirectory directory;
        if (ZYBOpenDirectory(folder, directory) != 0)
            continue;
        // The ending is compared in lower case, so "A.XML" counts as well.
        for (ZYBUnicodeString name; ZYBReadDirectory(directory, name) == 0;)
            if (name.ToLower().Text().ends_with(".xml"))
                names.Append(name);
        ZYBCloseDirectory(directory);
    }
    // Duplicates go before the sort, because the comparison has no result for equal names.
    names.RemoveDuplicates();
    names.Sort(ZYBDrwCompareFileNames);
    return 0;
}

long ZYBDrwGetGenerativeParametersDirectories(ZYBListValZYBUnicodeString& folders)
{
    // The caller's entries are kept, so success means growth: 2 folders before and 2 after is a
    // failure.
    int const sizeBefore = folders.Size();
    for (char const* variable : {"ZYBCollectionStandard", "ZYBDefaultCollectionStandard"}) {
        for (ZYBUnicodeString const& folder : ZYBToken(ZYBGetEnv(variable)).CutAt(';'))
            folders.Append(folder.Text() + "\\generativeparameters");
    }
    return folders.Size() > sizeBefore ? ZYBResult::Ok : ZYBResult::Failure;
}

int ZYBDrwCompareFileNames(ZYBUnicodeString* first, ZYBUnicodeString* second)
{
    return *first > *second ? 1 : -1;
}
