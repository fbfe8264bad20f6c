#include <host/options/ZYBPlugIn.h>

#include <host/drafting/ZYBSketcherSettings.h>
#include <host/options/ZYBSession.h>

#include <dlfcn.h>

namespace {
// ZYBDrwOptionsServices::InitOptionsOnDisk()
constexpr char const* entryPoint = "_ZN21ZYBDrwOptionsServices17InitOptionsOnDiskEv";
} // namespace

ZYBPlugIn::ZYBPlugIn(std::filesystem::path const& library, ZYBSession& session)
    : _library(dlopen(std::filesystem::absolute(library).c_str(), RTLD_NOW | RTLD_LOCAL), dlclose)
{
    void* initOptionsOnDisk = _library ? dlsym(_library.get(), entryPoint) : nullptr;
    if (!initOptionsOnDisk)
        throw std::runtime_error(std::string("cannot load the plug-in: ") + dlerror());
    reinterpret_cast<void (*)()>(initOptionsOnDisk)();

    // Defaults that could not be saved apply all the same. Left pending, they would make an OK without any
    // edit fail.
    session.Settings().Rollback();
}

ZYBPlugIn::~ZYBPlugIn()
{
    ZYBSketcherSettings::SetSketcherSettings(nullptr);
}

std::filesystem::path ZYBPlugIn::DefaultPath()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib/libZYBDuiSettings.so";
}
