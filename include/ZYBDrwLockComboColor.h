/*
 * Pairs a colour combo with the padlock of its base class and exchanges the chosen colour as
 * separate red, green and blue components.
 */
#pragma once

#include "ZYBDrwLockControl.h"

#include <host/dialog/ZYBDlgLists.h>

/// A colour chooser with a padlock.
class ZYB_EXPORT ZYBDrwLockComboColor : public ZYBDrwLockControl
{
public:
    // Takes no starting colour, unlike the next constructor; call `SetSelectedColor` afterwards to
    // choose one.
    ZYBDrwLockComboColor(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info);
    ZYBDrwLockComboColor(ZYBSettingRepository* repository, ZYBString const& attribute, ZYBDialog* parent,
                         ZYBString const& name, ZYBDlgStyle style, unsigned int red, unsigned int green,
                         unsigned int blue, int flags);
    ZYBDrwLockComboColor(ZYBDrwLockComboColor const& other);
    ZYBDrwLockComboColor& operator=(ZYBDrwLockComboColor const& other);
    ~ZYBDrwLockComboColor() override;

    ZYBDlgCombo* GetCombo() const;
    // The colour comes back through the three pointers; the return value is not the colour.
    unsigned int GetSelectedColor(unsigned int* red, unsigned int* green, unsigned int* blue) const;
    /// Always returns 0.
    unsigned int GetSelectedColor(unsigned int* red, unsigned int* green, unsigned int* blue,
                                  ZYBUnicodeString* colorName) const;
    void SetSelectedColor(unsigned int red, unsigned int green, unsigned int blue);
};
