/*
 * Adds magnitude, unit and precision to the padlock frame, for controls that show a value.
 */
#pragma once

#include "ZYBDrwLockDialog.h"

#include <host/dialog/ZYBDlgControl.h>

/// The base of the lockable controls that hold a value.
class ZYB_EXPORT ZYBDrwLockControl : public ZYBDrwLockDialog
{
public:
    // Leaves `_widget` null; the derived class makes its widget with `CreateWidget`.
    ZYBDrwLockControl(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info);
    ZYBDrwLockControl(ZYBSettingRepository* repository, ZYBString const& attribute, ZYBDialog* parent,
                      ZYBString const& name);
    ZYBDrwLockControl(ZYBDrwLockControl const& other);
    ZYBDrwLockControl& operator=(ZYBDrwLockControl const& other);
    ~ZYBDrwLockControl() override;

    ZYBDlgControl::Magnitude GetMagnitude() const;
    // Magnitude, unit and precision have no field here, so the widget must exist before they are
    // set.
    void SetMagnitude(ZYBDlgControl::Magnitude magnitude);
    ZYBDlgControl::Unit GetUnit() const;
    void SetUnit(ZYBDlgControl::Unit unit);
    int GetPrecision() const;
    void SetPrecision(int precision);
};
