#pragma once

#include "ZYBDrwLockDialog.h"

#include <host/dialog/ZYBDlgLists.h>

/// An icon box with a padlock. Without its box every operation reports, and answers -1 or null.
class ZYB_EXPORT ZYBDrwLockIconBox : public ZYBDrwLockDialog
{
public:
    ZYBDrwLockIconBox(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info, ZYBDlgStyle style);
    ~ZYBDrwLockIconBox() override;

    virtual int GetSelect();
    virtual int SetSelect(ZYBString const& icon, int notify);
    virtual int SetSelect(int index, int notify);
    ZYBNotification* GetIBoxSelectNotification() const;

private:
    ZYBDlgIconBox* CheckedBox() const;
};
