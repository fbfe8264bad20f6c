/*
 * Pairs a symbol combo with the padlock of its base class.
 */
#pragma once

#include "ZYBDrwLockControl.h"

#include <host/dialog/ZYBDlgLists.h>

/// A point-symbol chooser with a padlock.
class ZYB_EXPORT ZYBDrwLockComboSymbol : public ZYBDrwLockControl
{
public:
    // There is no constructor taking a repository, so the caller must obtain the lock information
    // first.
    ZYBDrwLockComboSymbol(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info, ZYBDlgStyle style);
    ~ZYBDrwLockComboSymbol() override;

    ZYBDlgCombo* GetCombo() const;
    unsigned int GetSelect() const;
    unsigned int GetSelectedSymbol(unsigned int& symbol) const;
    void SetSelect(unsigned int symbol);
};
