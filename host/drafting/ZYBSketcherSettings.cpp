#include <host/drafting/ZYBSketcherSettings.h>

#include <utility>

ZYB_DEFINE_CLASS(ZYBSketcherSettings, ZYBBaseUnknown, "Host")

namespace {
// Not released at exit: by then the code of a plug-in's settings may be gone.
ZYBSketcherSettings* installed = nullptr;
} // namespace

ZYBSketcherSettings* ZYBSketcherSettings::GetSketcherSettings()
{
    return installed;
}

void ZYBSketcherSettings::SetSketcherSettings(ZYBSketcherSettings* settings)
{
    if (settings)
        settings->AddRef();
    if (ZYBSketcherSettings* previous = std::exchange(installed, settings))
        previous->Release();
}
