/*
 * Pairs a line-weight combo with the padlock of its base class.
 */
#pragma once

#include "ZYBDrwLockControl.h"

#include <host/dialog/ZYBDlgLists.h>

/// A line-weight chooser with a padlock.
class ZYB_EXPORT ZYBDrwLockComboWeight : public ZYBDrwLockControl
{
public:
    ZYBDrwLockComboWeight(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info, ZYBDlgStyle style,
                          unsigned int thickness);
    // No copy operations are declared, so the implicit ones apply, and a copy shares padlock and
    // combo with its source.
    ~ZYBDrwLockComboWeight() override;

    ZYBDlgCombo* GetCombo() const;
    unsigned int GetSelect() const;
    void SetSelect(unsigned int thickness);
    void SetVisibleTextHeight(int lines);
    void SetVisibleTextWidth(int characters);
};
