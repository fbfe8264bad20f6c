/*
 * Formats a failed check as one line and logs it. The reporting functions differ only in the texts
 * they hand to one shared formatter, which picks the log by stage and returns the same error code
 * either way.
 */
#include "support/Report.h"

#include <host/system/ZYBEnvironment.h>
#include <host/system/ZYBLog.h>
#include <host/system/ZYBResult.h>

#include <array>
#include <cstdio>
#include <cstring>

namespace drafting {
namespace {

long Report(char const* condition, char const* message, SourceLine where)
{
    char const* lastSlash = std::strrchr(where.file, '/');
    std::array<char, 288> line{};
    // The precision limits cap the line at 247 characters, so it fits the buffer and keeps its
    // closing newline.
    std::snprintf(line.data(), line.size(), ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", condition,
                  message, lastSlash ? lastSlash + 1 : where.file, where.line);
    if (ZYBIsDevelopmentStage()) {
        std::fputs(line.data(), stdout);
        ZYBAbendLog(line.data());
    } else {
        ZYBErrorLog(line.data());
    }
    return ZYBResult::Unexpected;
}

} // namespace

long ReportNullPointer(SourceLine where)
{
    return Report("ON POINTER ", "", where);
}

long ReportFalse(SourceLine where)
{
    return Report("BOOL IS FALSE", "", where);
}

long ReportFailure(char const* message, SourceLine where)
{
    return Report("", message, where);
}

} // namespace drafting
