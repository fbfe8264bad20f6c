#pragma once

#include <host/system/ZYBExport.h>

/// Writes a line, as given, to the error log: standard error.
ZYB_EXPORT void ZYBErrorLog(char const* line);

/// Writes a line to the log that developers read after a failure: standard error, marked "abend".
ZYB_EXPORT void ZYBAbendLog(char const* line);
