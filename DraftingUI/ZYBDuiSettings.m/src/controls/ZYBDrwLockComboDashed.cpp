/*
 * Puts a line type chooser behind the padlock and translates one entry on the way: callers know
 * the break line as 0, the chooser knows it as 8. GetSelect and SetSelect must keep mirroring each
 * other, or a stored value would come back changed.
 */
#include "ZYBDrwLockComboDashed.h"

#include <host/drafting/ZYBChoosers.h>

namespace {
// The chooser's number for the break line; it stays inside this class.
constexpr unsigned int breakLineEntry = 8;
}

ZYBDrwLockComboDashed::ZYBDrwLockComboDashed(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info,
                                             char withBreakLine, ZYBDlgStyle style, unsigned int lineType)
    : ZYBDrwLockControl(parent, name, info)
{
    auto* chooser = CreateWidget<ZYBComboDashed>(style, static_cast<int>(lineType), 0);
    if (chooser && withBreakLine)
        chooser->AddOtherType("S_DrwBreakLine8", 1);
}

ZYBDrwLockComboDashed::ZYBDrwLockComboDashed(ZYBDrwLockComboDashed const&) = default;
ZYBDrwLockComboDashed& ZYBDrwLockComboDashed::operator=(ZYBDrwLockComboDashed const&) = default;
ZYBDrwLockComboDashed::~ZYBDrwLockComboDashed() = default;

ZYBDlgCombo* ZYBDrwLockComboDashed::GetCombo() const
{
    auto* chooser = WidgetAs<ZYBComboDashed>();
    return chooser ? chooser->GetCombo() : nullptr;
}

unsigned int ZYBDrwLockComboDashed::GetSelect() const
{
    auto* chooser = WidgetAs<ZYBComboDashed>();
    // 8 becomes 0 and 3 stays 3. A missing chooser also gives 0.
    return chooser && chooser->GetSelect() != breakLineEntry ? chooser->GetSelect() : 0;
}

void ZYBDrwLockComboDashed::SetSelect(unsigned int lineType)
{
    // The reverse step: 0 selects entry 8, and 3 selects entry 3.
    if (auto* chooser = WidgetAs<ZYBComboDashed>())
        chooser->SetSelect(lineType == 0 ? breakLineEntry : lineType);
}

void ZYBDrwLockComboDashed::SetVisibleTextHeight(int lines)
{
    if (auto* combo = GetCombo())
        combo->SetVisibleTextHeight(lines);
}

void ZYBDrwLockComboDashed::SetVisibleTextWidth(int characters)
{
    if (auto* combo = GetCombo())
        combo->SetVisibleTextWidth(characters);
}
