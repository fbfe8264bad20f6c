/*
 * Puts an inner frame behind the padlock, so that a group of controls placed in it can be locked
 * together. It derives from ZYBDrwLockDialog directly, without the magnitude and unit calls.
 */
#include "ZYBDrwLockFrame.h"

ZYBDrwLockFrame::ZYBDrwLockFrame(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info,
                                 ZYBDlgStyle style)
    : ZYBDrwLockDialog(parent, name, info)
{
    CreateInnerFrame(style);
}

ZYBDrwLockFrame::ZYBDrwLockFrame(ZYBSettingRepository* repository, ZYBString const& attribute, ZYBDialog* parent,
                                 ZYBString const& name, ZYBDlgStyle style)
    : ZYBDrwLockDialog(repository, attribute, parent, name)
{
    CreateInnerFrame(style);
}

ZYBDrwLockFrame::ZYBDrwLockFrame(ZYBDrwLockFrame const&) = default;
ZYBDrwLockFrame& ZYBDrwLockFrame::operator=(ZYBDrwLockFrame const&) = default;
ZYBDrwLockFrame::~ZYBDrwLockFrame() = default;

void ZYBDrwLockFrame::CreateInnerFrame(ZYBDlgStyle style)
{
    // The name is read while _widget is not yet set, so it is the outer frame's: "Axis" gives
    // "Axislocked". Initialize must follow, as it needs _widget.
    _widget = new ZYBDlgFrame(this, ZYBDrwLockDialog::GetName() + "locked", style);
    Initialize();
}
