/*
 * Puts a line thickness chooser behind the padlock and forwards selection to it. The text size
 * calls go one level deeper, to the combo inside the chooser, and do nothing when either level is
 * missing.
 */
#include "ZYBDrwLockComboWeight.h"

#include <host/drafting/ZYBChoosers.h>

ZYBDrwLockComboWeight::ZYBDrwLockComboWeight(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info,
                                             ZYBDlgStyle style, unsigned int thickness)
    : ZYBDrwLockControl(parent, name, info)
{
    CreateWidget<ZYBComboWeight>(style, static_cast<int>(thickness), 0);
}

ZYBDrwLockComboWeight::~ZYBDrwLockComboWeight() = default;

ZYBDlgCombo* ZYBDrwLockComboWeight::GetCombo() const
{
    auto* chooser = WidgetAs<ZYBComboWeight>();
    return chooser ? chooser->GetCombo() : nullptr;
}

unsigned int ZYBDrwLockComboWeight::GetSelect() const
{
    auto* chooser = WidgetAs<ZYBComboWeight>();
    // The fallback is thickness 1, where the line type and symbol wrappers fall back to 0.
    return chooser ? chooser->GetSelect() : 1;
}

void ZYBDrwLockComboWeight::SetSelect(unsigned int thickness)
{
    if (auto* chooser = WidgetAs<ZYBComboWeight>())
        chooser->SetSelect(thickness);
}

void ZYBDrwLockComboWeight::SetVisibleTextHeight(int lines)
{
    if (auto* combo = GetCombo())
        combo->SetVisibleTextHeight(lines);
}

void ZYBDrwLockComboWeight::SetVisibleTextWidth(int characters)
{
    if (auto* combo = GetCombo())
        combo->SetVisibleTextWidth(characters);
}
