#pragma once

#include "ZYBDrwLockControl.h"

#include <host/dialog/ZYBDlgFields.h>

/// A line of text with a padlock.
class ZYB_EXPORT ZYBDrwLockEditor : public ZYBDrwLockControl
{
public:
    ZYBDrwLockEditor(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info, ZYBDlgStyle style);
    ~ZYBDrwLockEditor() override;

    ZYBDlgEditor* GetEditor() const;
};
