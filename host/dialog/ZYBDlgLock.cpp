/*
 * Shows whether a setting is locked and, if so, disables the widgets tied to it. The state is
 * copied once, so a later change of the setting info has no effect here.
 */
#include <host/dialog/ZYBDlgLock.h>

#include <host/dialog/qt/ZYBDlgPeer.h>
#include <host/dialog/qt/ZYBQtIcons.h>

ZYBDlgLock::ZYBDlgLock(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info, ZYBDlgStyle /*style*/)
    : ZYBDialog(parent, name), _locked(info.locked)
{
    auto* padlock = GetPeer().CreateRow<ZYBQtLabel>();
    padlock->ShowIcon(_locked ? "CheckLock" : "CheckUnlock");
    padlock->setAccessibleName(_locked ? "Locked" : "Not locked");
    if (_locked)
        GetPeer().PrefixHelp("Locked by your administrator: this setting cannot be changed here.");
}

void ZYBDlgLock::AddAssociatedDialog(ZYBDialog* widget)
{
    // Hold outlasts later calls of Enable. A null widget is passed over.
    if (_locked && widget)
        widget->GetPeer().Hold();
}

void ZYBDlgLock::GetAssociatedDialogSensitivity(unsigned long& state) const
{
    state = _locked ? ZYBDlgState::Disabled : ZYBDlgState::Enabled;
}
