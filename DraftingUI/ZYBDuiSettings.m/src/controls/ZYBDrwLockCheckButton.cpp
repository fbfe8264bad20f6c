/*
 * Puts a check button behind the padlock of ZYBDrwLockControl. Both constructors let the base set
 * up the frame and padlock first and then create the button; later calls look the button up
 * through WidgetAs and pass the request on. Without a button, reads give a neutral answer and
 * writes do nothing.
 */
#include "ZYBDrwLockCheckButton.h"

#include <host/dialog/ZYBDlgButtons.h>

ZYBDrwLockCheckButton::ZYBDrwLockCheckButton(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info,
                                             ZYBDlgStyle style)
    : ZYBDrwLockControl(parent, name, info)
{
    CreateWidget<ZYBDlgCheckButton>(style);
}

ZYBDrwLockCheckButton::ZYBDrwLockCheckButton(ZYBSettingRepository* repository, ZYBString const& attribute,
                                             ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style)
    : ZYBDrwLockControl(repository, attribute, parent, name)
{
    CreateWidget<ZYBDlgCheckButton>(style);
}

ZYBDrwLockCheckButton::ZYBDrwLockCheckButton(ZYBDrwLockCheckButton const&) = default;
ZYBDrwLockCheckButton& ZYBDrwLockCheckButton::operator=(ZYBDrwLockCheckButton const&) = default;
ZYBDrwLockCheckButton::~ZYBDrwLockCheckButton() = default;

unsigned long ZYBDrwLockCheckButton::GetState() const
{
    auto* button = WidgetAs<ZYBDlgCheckButton>();
    // Unchecked is also the answer when there is no button, so it does not prove that one exists.
    return button ? button->GetState() : ZYBDlgState::Unchecked;
}

void ZYBDrwLockCheckButton::SetState(unsigned long state, int notify)
{
    if (auto* button = WidgetAs<ZYBDlgCheckButton>())
        button->SetState(state, notify);
}

ZYBNotification* ZYBDrwLockCheckButton::GetChkBModifyNotification() const
{
    // Null without a button, so callers test the result before they register on it.
    auto* button = WidgetAs<ZYBDlgCheckButton>();
    return button ? button->GetChkBModifyNotification() : nullptr;
}

ZYBNotification* ZYBDrwLockCheckButton::GetChkBDoubleClickNotification() const
{
    auto* button = WidgetAs<ZYBDlgCheckButton>();
    return button ? button->GetChkBDoubleClickNotification() : nullptr;
}
