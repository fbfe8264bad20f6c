#pragma once

#include <host/system/ZYBExport.h>

#include <filesystem>
#include <memory>

class ZYBSession;

/// The drafting plug-in, loaded for as long as this object lives. Its editors and pages must be gone before.
class ZYB_EXPORT ZYBPlugIn
{
public:
    /// Loads the library and has it fill the repository. Throws `std::runtime_error` when it cannot.
    ZYBPlugIn(std::filesystem::path const& library, ZYBSession& session);
    ~ZYBPlugIn();

    /// Where the plug-in lies, seen from the running program.
    static std::filesystem::path DefaultPath();

private:
    std::unique_ptr<void, int (*)(void*)> _library;
};
