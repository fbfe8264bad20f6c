/*
 * Pairs a check button with the padlock of its base class, and passes on the button's state and
 * notifications.
 */
#pragma once

#include "ZYBDrwLockControl.h"

/// A check button with a padlock.
class ZYB_EXPORT ZYBDrwLockCheckButton : public ZYBDrwLockControl
{
public:
    ZYBDrwLockCheckButton(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info, ZYBDlgStyle style);
    ZYBDrwLockCheckButton(ZYBSettingRepository* repository, ZYBString const& attribute, ZYBDialog* parent,
                          ZYBString const& name, ZYBDlgStyle style);
    ZYBDrwLockCheckButton(ZYBDrwLockCheckButton const& other);
    ZYBDrwLockCheckButton& operator=(ZYBDrwLockCheckButton const& other);
    ~ZYBDrwLockCheckButton() override;

    unsigned long GetState() const;
    void SetState(unsigned long state, int notify);
    // The sender is the inner button and not this frame, so a callback has to be registered on
    // what `GetDialog` gives.
    ZYBNotification* GetChkBModifyNotification() const;
    ZYBNotification* GetChkBDoubleClickNotification() const;
};
