#pragma once

#include "ZYBDrwLockDialog.h"

/// One padlock for a group of plain widgets, which go into the inner frame that `GetDialog` gives.
class ZYB_EXPORT ZYBDrwLockFrame : public ZYBDrwLockDialog
{
public:
    ZYBDrwLockFrame(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info, ZYBDlgStyle style);
    ZYBDrwLockFrame(ZYBSettingRepository* repository, ZYBString const& attribute, ZYBDialog* parent,
                    ZYBString const& name, ZYBDlgStyle style);
    ZYBDrwLockFrame(ZYBDrwLockFrame const& other);
    ZYBDrwLockFrame& operator=(ZYBDrwLockFrame const& other);
    ~ZYBDrwLockFrame() override;

private:
    void CreateInnerFrame(ZYBDlgStyle style);
};
