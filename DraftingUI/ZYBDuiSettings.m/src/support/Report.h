#pragma once

namespace drafting {

/// A place in the source. As a default argument it is the place of the call.
struct SourceLine {
    explicit constexpr SourceLine(char const* path = __builtin_FILE(), int number = __builtin_LINE())
        : file(path), line(number)
    {}

    char const* file;
    int line;
};

// Each logs a failed check and returns ZYBResult::Unexpected for the caller to pass on. Nothing aborts.

long ReportNullPointer(SourceLine where = SourceLine());
long ReportFalse(SourceLine where = SourceLine());
long ReportFailure(char const* message, SourceLine where = SourceLine());

} // namespace drafting
