/*
 * Provides the one shared instance of the drafting sketcher settings, created on first request and
 * released through the unload hook.
 */
#include "ZYBDrwSketcherSettings.h"

#include "sketcher/UnloadHook.h"
#include "support/Repositories.h"

#include <utility>

namespace {
/// Owns the reference that the singleton is created with.
ZYBDrwSketcherSettings* ZYBDrwSketcherSettingsHolder = nullptr;
} // namespace

ZYBDrwSketcherSettings* ZYBDrwSketcherSettings::mgpInstance = nullptr;

ZYBDrwSketcherSettings::ZYBDrwSketcherSettings()
{
    _repository = drafting::OpenOlderRepository();
}

ZYBDrwSketcherSettings::~ZYBDrwSketcherSettings()
{
    // Lets a later `GetSketcherSettings` create a new object instead of returning a pointer to the
    // destroyed one.
    mgpInstance = nullptr;
}

ZYBDrwSketcherSettings* ZYBDrwSketcherSettings::GetSketcherSettings()
{
    if (!mgpInstance)
        mgpInstance = ZYBDrwSketcherSettingsHolder = new ZYBDrwSketcherSettings;
    return mgpInstance;
}

unsigned int ZYBDrwSketcherSettings::GetDefaultColor()
{
    return 0;
}

void ZYBDrwReleaseSketcherSettings()
{
    // The holder is emptied before the release, so a second call does nothing.
    if (auto* settings = std::exchange(ZYBDrwSketcherSettingsHolder, nullptr))
        settings->Release();
}
