/*
 * Pairs a combo with the padlock of its base class and leaves its lines and selection to the combo
 * itself.
 */
#pragma once

#include "ZYBDrwLockControl.h"

#include <host/dialog/ZYBDlgLists.h>

/// A combo with a padlock.
class ZYB_EXPORT ZYBDrwLockCombo : public ZYBDrwLockControl
{
public:
    ZYBDrwLockCombo(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info, ZYBDlgStyle style);
    ZYBDrwLockCombo(ZYBSettingRepository* repository, ZYBString const& attribute, ZYBDialog* parent,
                    ZYBString const& name, ZYBDlgStyle style);
    ZYBDrwLockCombo(ZYBDrwLockCombo const& other);
    ZYBDrwLockCombo& operator=(ZYBDrwLockCombo const& other);
    ~ZYBDrwLockCombo() override;

    // Null when the combo could not be created, so check before use.
    ZYBDlgCombo* GetCombo() const;
};
