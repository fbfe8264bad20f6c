#include <host/system/ZYBPath.h>

#include <host/system/ZYBResult.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string WithSingleSlashes(std::string path)
{
    std::ranges::replace(path, '\\', '/');
    auto const doubled = [](char a, char b) { return a == '/' && b == '/'; };
    path.erase(std::unique(path.begin(), path.end(), doubled), path.end());
    return path;
}

} // namespace

long ZYBMakePath(ZYBUnicodeString& path, ZYBUnicodeString const& relative)
{
    char const* separator = path.IsEmpty() || relative.IsEmpty() ? "" : "/";
    path = WithSingleSlashes(path.Text() + separator + relative.Text());
    return ZYBResult::Ok;
}

long ZYBGetRealPath(ZYBUnicodeString const& path, ZYBUnicodeString** resolved, int /*flags*/)
{
    fs::path real;
    if (!path.IsEmpty()) {
        std::error_code error;
        fs::path const absolute = fs::absolute(WithSingleSlashes(path.Text()), error);
        if (error)
            return ZYBResult::Failure;
        real = fs::weakly_canonical(absolute, error);
        if (error) // a folder we may not look into is as good as a missing one
            real = absolute.lexically_normal();
    }
    *resolved = new ZYBUnicodeString(real.string());
    return ZYBResult::Ok;
}

long ZYBOpenDirectory(ZYBUnicodeString const& path, ZYBDirectory& directory)
{
    directory.unread.clear();
    std::error_code error;
    fs::directory_iterator entry(WithSingleSlashes(path.Text()), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error))
        directory.unread.emplace_back(entry->path().filename().string());
    return error ? ZYBResult::Failure : ZYBResult::Ok;
}

long ZYBReadDirectory(ZYBDirectory& directory, ZYBUnicodeString& name)
{
    if (directory.unread.empty())
        return ZYBResult::Failure;
    name = std::move(directory.unread.back());
    directory.unread.pop_back();
    return ZYBResult::Ok;
}

void ZYBCloseDirectory(ZYBDirectory& directory)
{
    directory.unread.clear();
}
