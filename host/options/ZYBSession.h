#pragma once

#include <host/objects/ZYBCommandHeader.h>
#include <host/objects/ZYBComponent.h>
#include <host/settings/ZYBRepositories.h>

/// What the host offers its plug-ins while it runs: the repositories "DraftingOptions" over the user's and the
/// administrator's files, the drafting-settings component and the drafting commands.
class ZYB_EXPORT ZYBSession
{
public:
    /// Throws `ZYBSettingError` when the administrator's file is unreadable or malformed: going on without it
    /// would lift its locks.
    ZYBSession();

    ZYBSettingStore& Settings() { return _settings; }
    /// What the user has to be told about the files.
    std::vector<std::string> Notices() const;

private:
    ZYBSettingStore _settings;
    ZYBSettingStore _preferences;
    ZYBSysSettingRepository _repository{_settings};
    ZYBSettingRepository _olderRepository{_settings};
    ZYBSysPreferenceRepository _preferenceRepository{_preferences};
    ZYBComponentOffer _draftingSettings;
    std::array<ZYBCommandHeader, 4> _commands;
};
