/*
 * Puts a colour chooser behind the padlock and passes colours to and from it as separate red,
 * green and blue values. The chooser is itself a compound widget, so the combo inside it is
 * reached in two steps, through WidgetAs and then the chooser's own GetCombo.
 */
#include "ZYBDrwLockComboColor.h"

#include <host/drafting/ZYBChoosers.h>

ZYBDrwLockComboColor::ZYBDrwLockComboColor(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info)
    : ZYBDrwLockControl(parent, name, info)
{
    // This constructor fixes the style and starts from 255, 255, 255; the repository constructor
    // leaves style, colour and flags to the caller.
    CreateWidget<ZYBComboColor>(ZYBDlgStyles::Default, 255U, 255U, 255U, 0, 0, 0);
}

ZYBDrwLockComboColor::ZYBDrwLockComboColor(ZYBSettingRepository* repository, ZYBString const& attribute,
                                           ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style,
                                           unsigned int red, unsigned int green, unsigned int blue, int flags)
    : ZYBDrwLockControl(repository, attribute, parent, name)
{
    CreateWidget<ZYBComboColor>(style, red, green, blue, flags, 0, 0);
}

ZYBDrwLockComboColor::ZYBDrwLockComboColor(ZYBDrwLockComboColor const&) = default;
ZYBDrwLockComboColor& ZYBDrwLockComboColor::operator=(ZYBDrwLockComboColor const&) = default;
ZYBDrwLockComboColor::~ZYBDrwLockComboColor() = default;

ZYBDlgCombo* ZYBDrwLockComboColor::GetCombo() const
{
    auto* chooser = WidgetAs<ZYBComboColor>();
    return chooser ? chooser->GetCombo() : nullptr;
}

unsigned int ZYBDrwLockComboColor::GetSelectedColor(unsigned int* red, unsigned int* green, unsigned int* blue) const
{
    auto* chooser = WidgetAs<ZYBComboColor>();
    // Without a chooser the three outputs are not written, so callers give them a value
    // beforehand, as ReadColor in ZYBDrwSettingsServices does with zeros.
    return chooser ? chooser->GetSelectedColor(red, green, blue) : 0;
}

unsigned int ZYBDrwLockComboColor::GetSelectedColor(unsigned int* red, unsigned int* green, unsigned int* blue,
                                                    ZYBUnicodeString* colorName) const
{
    if (auto* chooser = WidgetAs<ZYBComboColor>())
        chooser->GetSelectedColor(red, green, blue, colorName);
    return 0;
}

void ZYBDrwLockComboColor::SetSelectedColor(unsigned int red, unsigned int green, unsigned int blue)
{
    if (auto* chooser = WidgetAs<ZYBComboColor>())
        chooser->SetSelectedColor(red, green, blue);
}
