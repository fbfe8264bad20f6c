#pragma once

#include <host/dialog/ZYBDlgControl.h>

/// A box that is checked or not.
class ZYB_EXPORT ZYBDlgCheckButton : public ZYBDlgControl
{
public:
    ZYBDlgCheckButton(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style);

    unsigned long GetState() const;
    void SetState(unsigned long state, int notify);

    ZYBNotification* GetChkBModifyNotification() const;
    ZYBNotification* GetChkBDoubleClickNotification() const;
};

/// One of the radios of a parent, of which at most one is on. It notifies when the user picks it, after the
/// other has gone off.
class ZYB_EXPORT ZYBDlgRadioButton : public ZYBDlgControl
{
public:
    ZYBDlgRadioButton(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style);

    unsigned long GetState() const;
    void SetState(unsigned long state, int notify);

    ZYBNotification* GetRadBModifyNotification() const;

private:
    bool _wasOnWhenPressed = false;
};

/// A button that starts an action.
class ZYB_EXPORT ZYBDlgPushButton : public ZYBDlgControl
{
public:
    ZYBDlgPushButton(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style);

    ZYBNotification* GetPushBActivateNotification() const;
};
