#include <host/system/ZYBLog.h>

#include <cstdio>

void ZYBErrorLog(char const* line)
{
    std::fputs(line, stderr);
}

void ZYBAbendLog(char const* line)
{
    std::fprintf(stderr, "abend: %s", line);
}
