/*
 * Pairs a line-type combo with the padlock of its base class and speaks of choices as line types.
 */
#pragma once

#include "ZYBDrwLockControl.h"

#include <host/dialog/ZYBDlgLists.h>

/// A line-type chooser with a padlock. Line type 0 is the break line.
class ZYB_EXPORT ZYBDrwLockComboDashed : public ZYBDrwLockControl
{
public:
    // `withBreakLine` decides whether line type 0 is on offer, and `lineType` is the first choice.
    ZYBDrwLockComboDashed(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info, char withBreakLine,
                          ZYBDlgStyle style, unsigned int lineType);
    ZYBDrwLockComboDashed(ZYBDrwLockComboDashed const& other);
    ZYBDrwLockComboDashed& operator=(ZYBDrwLockComboDashed const& other);
    ~ZYBDrwLockComboDashed() override;

    ZYBDlgCombo* GetCombo() const;
    // A result of 0 is a real line type, not a sign that nothing is chosen.
    unsigned int GetSelect() const;
    void SetSelect(unsigned int lineType);
    void SetVisibleTextHeight(int lines);
    void SetVisibleTextWidth(int characters);
};
