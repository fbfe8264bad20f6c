/*
 * Builds the two stores that plug-ins reach under one name, one for settings and one for
 * preferences, each over its own file in the user's configuration folder. The administrator's
 * values are read first and handed to the settings store, so an error in them ends the constructor
 * by exception. After that the defaults built into the program are declared key by key.
 */
#include <host/options/ZYBSession.h>

#include <host/drafting/ZYBDraftingSettingCtrl.h>
#include <host/system/ZYBCollections.h>
#include <host/system/ZYBEnvironment.h>

#include <QDir>

namespace fs = std::filesystem;

namespace {

constexpr char const* repositoryName = "DraftingOptions";
constexpr char const* folderName = "drafting-options";

// By the XDG convention a relative path in either variable does not count.

fs::path UserFolder()
{
    fs::path const home = ZYBUnicodeString(ZYBGetEnv("XDG_CONFIG_HOME")).Text();
    return (home.is_absolute() ? home : fs::path(QDir::homePath().toStdString()) / ".config") / folderName;
}

std::vector<fs::path> SystemFolders()
{
    std::vector<fs::path> folders;
    for (ZYBUnicodeString const& entry : ZYBToken(ZYBGetEnv("XDG_CONFIG_DIRS")).CutAt(':'))
        if (fs::path const folder = entry.Text(); folder.is_absolute())
            folders.push_back(folder);
    // Also reached when the variable is set but holds only relative paths.
    if (folders.empty())
        folders.emplace_back("/etc/xdg");
    return folders;
}

/// True only when that is certain: a closed folder may hide the file, and so may a broken link, which throws.
bool IsAbsent(fs::path const& file)
{
    // Climbs to the closest ancestor that exists. symlink_status does not follow a final link, so
    // a broken one ends the climb, and status then reports it as not_found. If only /etc/xdg
    // exists, the climb ends there, which differs from the file, so the file is absent. A closed
    // folder gives another type than not_found: the climb stops at the file itself, and the caller
    // goes on to read it.
    std::error_code error;
    fs::path nearest = file;
    while (fs::symlink_status(nearest, error).type() == fs::file_type::not_found)
        nearest = nearest.parent_path();
    if (fs::status(nearest, error).type() == fs::file_type::not_found)
        throw ZYBSettingError(nearest.string() +
                              ": it is a broken link, and the administrator's file may lie behind it");
    return nearest != file;
}

ZYBPrescribedSettings ReadAdministration()
{
    // The first folder that has the file decides alone; later ones are not merged in.
    for (fs::path const& folder : SystemFolders())
        if (fs::path const file = folder / folderName / "DraftingOptions.admin.json"; !IsAbsent(file))
            return ZYBPrescribedSettings::Read(file);
    return {};
}

} // namespace

ZYBSession::ZYBSession()
    : _settings(repositoryName, UserFolder() / "DraftingOptions.json", ReadAdministration()),
      _preferences(repositoryName, UserFolder() / "DraftingOptions.preferences.json"),
      _draftingSettings(ZYBOfferDraftingSettingCtrl()), _commands{ZYBCommandHeader("DrwStyle"),
                                                                  ZYBCommandHeader("DrwSetAsDefault"),
                                                                  ZYBCommandHeader("DrwResetDefaults"),
                                                                  ZYBCommandHeader("ZYBDrwEditFrame")}
{
    // The host's own attributes are all switches or choices.
    for (auto const& [key, value] : ZYBPrescribedSettings::Read(":/DraftingOptions.defaults.json").values)
        _settings.SetDefault(key, static_cast<int>(std::get<double>(value)));
}

std::vector<std::string> ZYBSession::Notices() const
{
    std::vector<std::string> notices = _settings.Notices();
    notices.insert(notices.end(), _preferences.Notices().begin(), _preferences.Notices().end());
    return notices;
}
