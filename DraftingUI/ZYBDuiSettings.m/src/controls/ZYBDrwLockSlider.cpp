/*
 * Puts a slider behind the padlock and forwards value, range and drag notification to it, with 0
 * or null as the answer when there is no slider.
 */
#include "ZYBDrwLockSlider.h"

#include <host/dialog/ZYBDlgFields.h>

ZYBDrwLockSlider::ZYBDrwLockSlider(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info,
                                   ZYBDlgStyle style)
    : ZYBDrwLockControl(parent, name, info)
{
    CreateWidget<ZYBDlgSlider>(style);
}

ZYBDrwLockSlider::~ZYBDrwLockSlider() = default;

float ZYBDrwLockSlider::GetCurrentValue() const
{
    auto* slider = WidgetAs<ZYBDlgSlider>();
    return slider ? slider->GetCurrentValue() : 0;
}

float ZYBDrwLockSlider::SetCurrentValue(float value, int notify)
{
    auto* slider = WidgetAs<ZYBDlgSlider>();
    // Passes back what the slider returns. A 0 may be that result or mean that there is no slider.
    return slider ? slider->SetCurrentValue(value, notify) : 0;
}

void ZYBDrwLockSlider::SetRange(float minimum, float maximum, int steps)
{
    if (auto* slider = WidgetAs<ZYBDlgSlider>())
        slider->SetRange(minimum, maximum, steps);
}

ZYBNotification* ZYBDrwLockSlider::GetSliderDragNotification() const
{
    auto* slider = WidgetAs<ZYBDlgSlider>();
    // Null without a slider, so callers test it before they register on it.
    return slider ? slider->GetSliderDragNotification() : nullptr;
}
