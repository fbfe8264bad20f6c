#include <host/options/ZYBSession.h>

#include <host/drafting/ZYBDraftingSettingCtrl.h>
#include <host/system/ZYBCollections.h>
#include <host/system/ZYBEnvironment.h>

#include <QDir>

namespace fs = std::filesystem;

namespace {

constexpr char const* repositoryName = "DraftingOptions";
constexpr char const* folderName = "drafting-options";

std::string VariableOr(char const* name, std::string const& fallback)
{
    char const* value = ZYBGetEnv(name);
    return value && *value ? value : fallback;
}

fs::path UserFolder()
{
    return fs::path(VariableOr("XDG_CONFIG_HOME", QDir::homePath().toStdString() + "/.config")) / folderName;
}

ZYBPrescribedSettings ReadAdministration()
{
    for (ZYBUnicodeString const& folder : ZYBToken(VariableOr("XDG_CONFIG_DIRS", "/etc/xdg")).CutAt(':')) {
        fs::path const file = fs::path(folder.Text()) / folderName / "DraftingOptions.admin.json";
        // Only certain absence lets us look further: a broken link or a closed folder may hide locks.
        std::error_code error;
        if (fs::symlink_status(file, error).type() != fs::file_type::not_found)
            return ZYBPrescribedSettings::Read(file);
    }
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
    for (auto const& [key, value] : ZYBPrescribedSettings::Read(":/DraftingOptions.defaults.json").values)
        _settings.SetDefault(key, value);
}

std::vector<std::string> ZYBSession::Notices() const
{
    std::vector<std::string> notices = _settings.Notices();
    notices.insert(notices.end(), _preferences.Notices().begin(), _preferences.Notices().end());
    return notices;
}
