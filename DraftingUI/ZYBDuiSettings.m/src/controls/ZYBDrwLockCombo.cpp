/*
 * Puts a plain combo behind the padlock and hands it out through GetCombo, because lines and
 * selection are handled on the combo itself and not through wrappers here.
 */
#include "ZYBDrwLockCombo.h"

ZYBDrwLockCombo::ZYBDrwLockCombo(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info,
                                 ZYBDlgStyle style)
    : ZYBDrwLockControl(parent, name, info)
{
    CreateWidget<ZYBDlgCombo>(style);
}

ZYBDrwLockCombo::ZYBDrwLockCombo(ZYBSettingRepository* repository, ZYBString const& attribute, ZYBDialog* parent,
                                 ZYBString const& name, ZYBDlgStyle style)
    : ZYBDrwLockControl(repository, attribute, parent, name)
{
    CreateWidget<ZYBDlgCombo>(style);
}

ZYBDrwLockCombo::ZYBDrwLockCombo(ZYBDrwLockCombo const&) = default;
ZYBDrwLockCombo& ZYBDrwLockCombo::operator=(ZYBDrwLockCombo const&) = default;
ZYBDrwLockCombo::~ZYBDrwLockCombo() = default;

ZYBDlgCombo* ZYBDrwLockCombo::GetCombo() const
{
    // Null when the widget is missing or is not a ZYBDlgCombo; ZYBDrwSettingsServices tests for
    // this before it selects a line.
    return WidgetAs<ZYBDlgCombo>();
}
