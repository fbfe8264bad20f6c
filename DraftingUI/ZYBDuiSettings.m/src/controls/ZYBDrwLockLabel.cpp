/*
 * Builds a label, or just an empty place, that lines up with the rows of padlocked controls. A
 * hidden check button takes the padlock's cell and the optional label takes the cell beside it, in
 * the same grid positions ZYBDrwLockDialog uses. With a label present, names and texts are read
 * from and written to it.
 */
#include "ZYBDrwLockLabel.h"

#include <host/dialog/ZYBDlgButtons.h>

ZYBDrwLockLabel::ZYBDrwLockLabel(ZYBDialog* parent, ZYBString const& name, int withLabel)
    : ZYBDlgFrame(parent, name, ZYBDlgStyles::GridFrame)
{
    if (auto* roomForPadlock = new ZYBDlgCheckButton(this, name, ZYBDlgStyles::Default)) {
        roomForPadlock->SetIconName("CheckLock", "", "", "", 0);
        // Hidden, but still there to hold column 0 open; without it the label would lose its
        // offset from the left edge.
        roomForPadlock->SetVisibility(ZYBDlgState::Hidden);
        roomForPadlock->SetGridConstraints(0, 0, 1, 1, ZYBDlgAttach::Cell);
    }
    if (withLabel)
        _label = new ZYBDlgLabel(this, name, ZYBDlgStyles::Default);
    if (_label) {
        // The label gets the title of the outer frame, read with an explicit ZYBDlgFrame call
        // because the class's own GetTitle asks the label.
        _label->SetTitle(ZYBDlgFrame::GetTitle());
        _label->SetGridConstraints(0, 1, 1, 1, ZYBDlgAttach::Remainder);
    }
}

ZYBDrwLockLabel::~ZYBDrwLockLabel() = default;

ZYBString ZYBDrwLockLabel::GetName() const
{
    return _label ? _label->GetName() : ZYBDlgFrame::GetName();
}

ZYBUnicodeString ZYBDrwLockLabel::GetTitle() const
{
    return TextHolder().GetTitle();
}

ZYBUnicodeString ZYBDrwLockLabel::GetHelp() const
{
    return TextHolder().GetHelp();
}

ZYBUnicodeString ZYBDrwLockLabel::GetShortHelp() const
{
    return TextHolder().GetShortHelp();
}

ZYBUnicodeString ZYBDrwLockLabel::GetLongHelp() const
{
    return TextHolder().GetLongHelp();
}

void ZYBDrwLockLabel::SetTitle(ZYBUnicodeString const& title)
{
    // With withLabel 0 there is no label, and this and the other setters drop their text.
    if (_label)
        _label->SetTitle(title);
}

void ZYBDrwLockLabel::SetHelp(ZYBUnicodeString const& help)
{
    if (_label)
        _label->SetHelp(help);
}

void ZYBDrwLockLabel::SetShortHelp(ZYBUnicodeString const& help)
{
    if (_label)
        _label->SetShortHelp(help);
}

void ZYBDrwLockLabel::SetLongHelp(ZYBUnicodeString const& help)
{
    if (_label)
        _label->SetLongHelp(help);
}

void ZYBDrwLockLabel::SetIconName(ZYBString const& normal, ZYBString const& selected, ZYBString const& focused,
                                  ZYBString const& disabled)
{
    if (_label)
        _label->SetIconName(normal, selected, focused, disabled, 0);
}

ZYBDialog const& ZYBDrwLockLabel::TextHolder() const
{
    return _label ? *_label : static_cast<ZYBDialog const&>(*this);
}
