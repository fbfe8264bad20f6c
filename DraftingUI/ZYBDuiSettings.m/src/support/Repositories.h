#pragma once

#include <host/settings/ZYBRepositories.h>

// The three ways to "DraftingOptions". Each may give null; none is released.

namespace drafting {

constexpr char const* repositoryName = "DraftingOptions";

inline ZYBSysSettingRepository* OpenRepository()
{
    return ZYBSysSettingRepository::GetRepository(repositoryName, 0);
}

inline ZYBSettingRepository* OpenOlderRepository()
{
    return ZYBSettingRepository::GetRepository(repositoryName, 0, 1, nullptr);
}

inline ZYBSysPreferenceRepository* OpenPreferences()
{
    return ZYBSysPreferenceRepository::GetPreferenceRepository(repositoryName);
}

} // namespace drafting
