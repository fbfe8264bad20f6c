#pragma once

#include <host/dialog/ZYBDialog.h>
#include <host/settings/ZYBSettingInfo.h>

/// The administrator's padlock: closed when the setting is locked, else faint and open.
class ZYB_EXPORT ZYBDlgLock : public ZYBDialog
{
public:
    ZYBDlgLock(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info, ZYBDlgStyle style);

    /// A closed padlock disables the widget, and all that it holds, for good.
    void AddAssociatedDialog(ZYBDialog* widget);
    /// `Disabled` when closed and `Enabled` when open, whatever state the widget is in.
    void GetAssociatedDialogSensitivity(unsigned long& state) const;

private:
    bool _locked;
};
