/*
 * Puts an icon box behind the padlock and forwards selection by name or by index. Calls go through
 * CheckedBox, which reports a missing box where the other wrappers stay silent.
 */
#include "ZYBDrwLockIconBox.h"

#include "support/Report.h"

ZYBDrwLockIconBox::ZYBDrwLockIconBox(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info,
                                     ZYBDlgStyle style)
    : ZYBDrwLockDialog(parent, name, info)
{
    CreateWidget<ZYBDlgIconBox>(style);
}

ZYBDrwLockIconBox::~ZYBDrwLockIconBox() = default;

int ZYBDrwLockIconBox::GetSelect()
{
    auto* box = CheckedBox();
    // Without a box the result is -1, which cannot be mistaken for index 0.
    return box ? box->GetSelect() : -1;
}

int ZYBDrwLockIconBox::SetSelect(ZYBString const& icon, int notify)
{
    auto* box = CheckedBox();
    return box ? box->SetSelect(icon, notify) : -1;
}

int ZYBDrwLockIconBox::SetSelect(int index, int notify)
{
    auto* box = CheckedBox();
    return box ? box->SetSelect(index, notify) : -1;
}

ZYBNotification* ZYBDrwLockIconBox::GetIBoxSelectNotification() const
{
    auto* box = CheckedBox();
    return box ? box->GetIBoxSelectNotification() : nullptr;
}

// Reports a missing box but still returns null, so callers keep their own test.
ZYBDlgIconBox* ZYBDrwLockIconBox::CheckedBox() const
{
    auto* box = WidgetAs<ZYBDlgIconBox>();
    if (!box)
        drafting::ReportNullPointer();
    return box;
}
