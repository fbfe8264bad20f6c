/*
 * Declares a lockable spinner that is built either from a ready setting record or from a
 * repository and an attribute name, and whose value and range can be reached in `double` or in
 * `float`.
 */
#pragma once

#include "ZYBDrwLockControl.h"

/// A spinner with a padlock.
class ZYB_EXPORT ZYBDrwLockSpinner : public ZYBDrwLockControl
{
public:
    ZYBDrwLockSpinner(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info, ZYBDlgStyle style);
    ZYBDrwLockSpinner(ZYBSettingRepository* repository, ZYBString const& attribute, ZYBDialog* parent,
                      ZYBString const& name, ZYBDlgStyle style);
    ZYBDrwLockSpinner(ZYBDrwLockSpinner const& other);
    ZYBDrwLockSpinner& operator=(ZYBDrwLockSpinner const& other);
    ~ZYBDrwLockSpinner() override;

    double GetValue() const;
    void SetValue(double value, int notify);
    void GetMinMaxStep(double& minimum, double& maximum, double& step) const;
    void SetMinMaxStep(double minimum, double maximum, double step);

    float GetCurrentValue() const;
    float SetCurrentValue(float value, int notify);
    void GetRange(float& minimum, float& maximum, float& step) const;
    void GetRange(float& minimum, float& maximum, int& steps) const;
    void SetRange(float minimum, float maximum, float step);
    // The type of the third argument alone picks the overload: `SetRange(0.f, 10.f, 5)` passes
    // `steps`, `SetRange(0.f, 10.f, 5.f)` passes `step`. A `double` there is ambiguous and does
    // not compile.
    void SetRange(float minimum, float maximum, int steps);

    char* GetFormat() const;
    void SetFormat(char const* format);
    int GetVisibleTextWidth() const;
    void SetVisibleTextWidth(int characters);

    ZYBNotification* GetSpinnerModifyNotification() const;
};
