/*
 * Lays out a padlock and one widget side by side in a grid frame and makes the pair behave like a
 * single dialog. The constructors build the frame and the padlock; a derived class then sets
 * _widget and Initialize ties the two together. From then on names and texts are read from the
 * widget, help texts are written to both parts, and sensitivity changes go through only while the
 * padlock allows them.
 */
#include "ZYBDrwLockDialog.h"

#include <host/dialog/ZYBDlgLock.h>
#include <host/settings/ZYBRepositories.h>

namespace {

// Turns a repository and attribute name into the description the padlock needs. A null repository
// leaves the description as its default constructor made it.
ZYBSettingInfo InfoOf(ZYBSettingRepository const* repository, ZYBString const& attribute)
{
    ZYBSettingInfo info;
    if (repository)
        repository->GetInfo(attribute.ConvertToChar(), &info, 0);
    return info;
}

} // namespace

ZYBDrwLockDialog::ZYBDrwLockDialog(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info)
    : ZYBDlgFrame(parent, name, ZYBDlgStyles::GridFrame),
      _padlock(new ZYBDlgLock(this, name + "Lock", info, ZYBDlgStyles::Default))
{}

ZYBDrwLockDialog::ZYBDrwLockDialog(ZYBSettingRepository* repository, ZYBString const& attribute, ZYBDialog* parent,
                                   ZYBString const& name)
    : ZYBDrwLockDialog(parent, name, InfoOf(repository, attribute))
{}

// Memberwise: a copy points to the same padlock and widget as its source and creates none of its
// own.
ZYBDrwLockDialog::ZYBDrwLockDialog(ZYBDrwLockDialog const&) = default;
ZYBDrwLockDialog& ZYBDrwLockDialog::operator=(ZYBDrwLockDialog const&) = default;
ZYBDrwLockDialog::~ZYBDrwLockDialog() = default;

// Needs both parts and returns without effect if either is missing, so _widget has to be set
// before the call.
void ZYBDrwLockDialog::Initialize()
{
    if (!_widget || !_padlock)
        return;
    // The padlock answers for the widget's sensitivity only once the two are associated; IsFree
    // relies on that.
    _padlock->AddAssociatedDialog(_widget);
    _padlock->SetGridConstraints(0, 0, 1, 1, ZYBDlgAttach::Cell);
    _widget->SetGridConstraints(0, 1, 1, 1, ZYBDlgAttach::Remainder);

    // The catalogue knows the control by the frame's name.
    SetTitle(ZYBDlgFrame::GetTitle());
    // These two clear the frame alone. The unqualified setters would write to the padlock and the
    // widget instead.
    ZYBDlgFrame::SetShortHelp("");
    ZYBDlgFrame::SetHelp("");
    SetLongHelp(ZYBDlgFrame::GetLongHelp());
}

ZYBString ZYBDrwLockDialog::GetName() const
{
    // The answer changes once the widget is set, so code that derives a name from the frame has to
    // ask before that.
    return _widget ? _widget->GetName() : ZYBDlgFrame::GetName();
}

ZYBDialog* ZYBDrwLockDialog::GetDialog()
{
    return _widget;
}

ZYBUnicodeString ZYBDrwLockDialog::GetTitle() const
{
    return TextHolder().GetTitle();
}

ZYBUnicodeString ZYBDrwLockDialog::GetHelp() const
{
    return TextHolder().GetHelp();
}

ZYBUnicodeString ZYBDrwLockDialog::GetShortHelp() const
{
    return TextHolder().GetShortHelp();
}

ZYBUnicodeString ZYBDrwLockDialog::GetLongHelp() const
{
    return TextHolder().GetLongHelp();
}

void ZYBDrwLockDialog::SetTitle(ZYBUnicodeString const& title)
{
    if (_widget)
        _widget->SetTitle(title);
}

void ZYBDrwLockDialog::SetHelp(ZYBUnicodeString const& help)
{
    SetOnBoth(&ZYBDialog::SetHelp, help);
}

void ZYBDrwLockDialog::SetShortHelp(ZYBUnicodeString const& help)
{
    SetOnBoth(&ZYBDialog::SetShortHelp, help);
}

void ZYBDrwLockDialog::SetLongHelp(ZYBUnicodeString const& help)
{
    SetOnBoth(&ZYBDialog::SetLongHelp, help);
}

void ZYBDrwLockDialog::SetIconName(ZYBString const& normal, ZYBString const& selected, ZYBString const& focused,
                                   ZYBString const& disabled)
{
    if (_widget)
        _widget->SetIconName(normal, selected, focused, disabled, 0);
}

void ZYBDrwLockDialog::SetSensitivity(unsigned long state)
{
    // IsFree is also the null check for _widget here. A request made while the padlock holds the
    // widget disabled is dropped, not kept for later.
    if (IsFree(0))
        _widget->SetSensitivity(state);
}

unsigned long ZYBDrwLockDialog::GetSensitivity() const
{
    // Unlike SetSensitivity this starts from Disabled, so a padlock that writes no answer counts
    // as locked.
    return IsFree(ZYBDlgState::Disabled) ? _widget->GetSensitivity() : ZYBDlgState::Disabled;
}

ZYBDialog const& ZYBDrwLockDialog::TextHolder() const
{
    return _widget ? *_widget : static_cast<ZYBDialog const&>(*this);
}

// True if both parts exist and the padlock does not report Disabled. The preset is the answer that
// stands when the padlock leaves the state untouched.
bool ZYBDrwLockDialog::IsFree(unsigned long preset) const
{
    if (!_padlock || !_widget)
        return false;
    unsigned long state = preset;
    _padlock->GetAssociatedDialogSensitivity(state);
    return state != ZYBDlgState::Disabled;
}

void ZYBDrwLockDialog::SetOnBoth(void (ZYBDialog::*set)(ZYBUnicodeString const&), ZYBUnicodeString const& help)
{
    // The cast gives both list elements the same type, which the braced list needs. Either part
    // may be null and is then skipped.
    for (ZYBDialog* part : {static_cast<ZYBDialog*>(_padlock), _widget})
        if (part)
            (part->*set)(help);
}
