#pragma once

#include <host/system/ZYBCollections.h>

/// Fills the list with the names of the style files of all standards folders, sorted, each once. Returns 0.
int ZYBDrwListGenerativeStyleFiles(ZYBListValZYBUnicodeString& names);

/// Appends the folder of style files of every standards folder; fails when there is none.
long ZYBDrwGetGenerativeParametersDirectories(ZYBListValZYBUnicodeString& folders);

/// 1 when the first name sorts after the second, else -1.
int ZYBDrwCompareFileNames(ZYBUnicodeString* first, ZYBUnicodeString* second);
