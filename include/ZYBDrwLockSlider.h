/*
 * Pairs a slider with the padlock of its base class.
 */
#pragma once

#include "ZYBDrwLockControl.h"

/// A slider with a padlock.
class ZYB_EXPORT ZYBDrwLockSlider : public ZYBDrwLockControl
{
public:
    ZYBDrwLockSlider(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info, ZYBDlgStyle style);
    ~ZYBDrwLockSlider() override;

    float GetCurrentValue() const;
    float SetCurrentValue(float value, int notify);
    void SetRange(float minimum, float maximum, int steps);
    // Sent by the inner slider, so register callbacks on `GetDialog()`, not on this frame.
    ZYBNotification* GetSliderDragNotification() const;
};
