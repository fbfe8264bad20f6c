/*
 * Moves values between padlocked controls and the variables of an options page. The reading
 * functions take the sender of a notification and store a value only if that sender is the widget
 * inside the given control, so a page can try its controls one after another until one returns Ok.
 * The Update functions go the other way and show a value, without notifying where the control
 * offers that choice. Both directions go through DoIf, which turns a failed condition into Failure
 * and leaves the output alone.
 */
#include "ZYBDrwSettingsServices.h"

#include "support/Colors.h"
#include "support/Numbers.h"

#include <host/system/ZYBResult.h>

using Services = ZYBDrwSettingsServices;

namespace {

bool Sent(ZYBDrwLockDialog* control, ZYBCommand const* sender)
{
    // Notifications come from the inner widget, so the sender is compared with GetDialog and not
    // with the control. As the sender is not null, a control without a widget cannot match.
    return control && sender && sender == control->GetDialog();
}

// Runs the action only if the condition holds. The condition is evaluated before the call, so an
// action may dereference the pointers it tested.
template <class Action>
long DoIf(bool possible, Action action)
{
    if (!possible)
        return ZYBResult::Failure;
    action();
    return ZYBResult::Ok;
}

template <class Control, class Value>
long ReadSelection(Control* control, ZYBCommand* sender, Value& value)
{
    // The cast lets one template fill both int and unsigned outputs.
    return DoIf(Sent(control, sender), [&] { value = static_cast<Value>(control->GetSelect()); });
}

template <class Control>
long ShowSelection(Control* control, unsigned int value)
{
    return DoIf(control, [&] { control->SetSelect(value); });
}

template <class Component>
long ReadColor(ZYBDrwLockComboColor* control, ZYBCommand* sender, Component& red, Component& green, Component& blue)
{
    // Returns early because the control is used before the final DoIf, and it may be null.
    if (!Sent(control, sender))
        return ZYBResult::Failure;
    unsigned int r = 0, g = 0, b = 0;
    control->GetSelectedColor(&r, &g, &b);
    // The colour is read into locals and checked first, so red, green and blue change together or
    // not at all.
    return DoIf(drafting::IsColor(r, g, b), [&] { std::tie(red, green, blue) = std::tuple(r, g, b); });
}

} // namespace

long Services::GetValueFromCheckButton(ZYBDrwLockCheckButton* control, ZYBCommand* sender, unsigned char& value)
{
    // Stores 1 for Checked and 0 for every other state.
    return DoIf(Sent(control, sender), [&] { value = control->GetState() == ZYBDlgState::Checked; });
}

long Services::GetValueFromCombo(ZYBDrwLockCombo* control, ZYBCommand* sender, int& line)
{
    // The order matters: Sent rules out a null control before GetCombo is called on it.
    return DoIf(Sent(control, sender) && control->GetCombo(), [&] { line = control->GetCombo()->GetSelect(); });
}

long Services::GetValueFromComboColor(ZYBDrwLockComboColor* control, ZYBCommand* sender, int& red, int& green,
                                      int& blue)
{
    return ReadColor(control, sender, red, green, blue);
}

long Services::GetValueFromComboColor(ZYBDrwLockComboColor* control, ZYBCommand* sender, unsigned int& red,
                                      unsigned int& green, unsigned int& blue)
{
    return ReadColor(control, sender, red, green, blue);
}

long Services::GetValueFromComboSymbol(ZYBDrwLockComboSymbol* control, ZYBCommand* sender, int& value)
{
    return ReadSelection(control, sender, value);
}

long Services::GetValueFromComboSymbol(ZYBDrwLockComboSymbol* control, ZYBCommand* sender, unsigned int& value)
{
    return ReadSelection(control, sender, value);
}

long Services::GetValueFromIconBox(ZYBDrwLockIconBox* control, ZYBCommand* sender, int& value)
{
    return ReadSelection(control, sender, value);
}

long Services::GetValueFromLineType(ZYBDrwLockComboDashed* control, ZYBCommand* sender, int& value)
{
    return ReadSelection(control, sender, value);
}

long Services::GetValueFromLineType(ZYBDrwLockComboDashed* control, ZYBCommand* sender, unsigned int& value)
{
    return ReadSelection(control, sender, value);
}

long Services::GetValueFromSlider(ZYBDrwLockSlider* control, ZYBCommand* sender, float& value)
{
    return DoIf(Sent(control, sender), [&] { value = control->GetCurrentValue(); });
}

long Services::GetValueFromSpinner(ZYBDrwLockSpinner* control, ZYBCommand* sender, int& value)
{
    return DoIf(Sent(control, sender), [&] {
        // The integer is written back so that the spinner shows exactly what was stored.
        // ZYBDlgNotify::No keeps this correction from being announced as another change.
        value = drafting::TruncateToInt(control->GetValue());
        control->SetValue(value, ZYBDlgNotify::No);
    });
}

long Services::GetValueFromSpinner(ZYBDrwLockSpinner* control, ZYBCommand* sender, double const& factor, double& value)
{
    // The factor converts the displayed number to the stored one: 2.5 shown with factor 10 stores
    // 25. UpdateSpinner takes no factor, so callers convert back themselves.
    return DoIf(Sent(control, sender), [&] { value = control->GetValue() * factor; });
}

long Services::GetValueFromThickness(ZYBDrwLockComboWeight* control, ZYBCommand* sender, int& value)
{
    return ReadSelection(control, sender, value);
}

long Services::GetValueFromThickness(ZYBDrwLockComboWeight* control, ZYBCommand* sender, unsigned int& value)
{
    return ReadSelection(control, sender, value);
}

long Services::UpdateCheckButton(ZYBDrwLockCheckButton* control, unsigned char value)
{
    unsigned long const state = value ? ZYBDlgState::Checked : ZYBDlgState::Unchecked;
    // Ok means that the control pointer was not null; a control without a widget ignores the call
    // and still gives Ok.
    return DoIf(control, [&] { control->SetState(state, ZYBDlgNotify::No); });
}

long Services::UpdateCombo(ZYBDrwLockCombo* control, unsigned int line)
{
    return DoIf(control && control->GetCombo(),
                [&] { control->GetCombo()->SetSelect(static_cast<int>(line), ZYBDlgNotify::No); });
}

long Services::UpdateComboColor(ZYBDrwLockComboColor* control, int red, int green, int blue)
{
    // The casts select the unsigned overload; without them the function would call itself without
    // end. A negative component such as -1 becomes a very large number, which IsColor then judges.
    return UpdateComboColor(control, static_cast<unsigned int>(red), static_cast<unsigned int>(green),
                            static_cast<unsigned int>(blue));
}

long Services::UpdateComboColor(ZYBDrwLockComboColor* control, unsigned int red, unsigned int green, unsigned int blue)
{
    // A colour that IsColor refuses gives Failure and leaves the displayed one in place.
    return DoIf(control && drafting::IsColor(red, green, blue), [&] { control->SetSelectedColor(red, green, blue); });
}

long Services::UpdateComboLineType(ZYBDrwLockComboDashed* control, unsigned int value)
{
    return ShowSelection(control, value);
}

long Services::UpdateComboSymbol(ZYBDrwLockComboSymbol* control, unsigned int value)
{
    return ShowSelection(control, value);
}

long Services::UpdateComboThickness(ZYBDrwLockComboWeight* control, unsigned int value)
{
    return ShowSelection(control, value);
}

long Services::UpdateIconBox(ZYBDrwLockIconBox* control, int index)
{
    return DoIf(control, [&] { control->SetSelect(index, ZYBDlgNotify::No); });
}

long Services::UpdateSlider(ZYBDrwLockSlider* control, float value)
{
    return DoIf(control, [&] { control->SetCurrentValue(value, ZYBDlgNotify::No); });
}

long Services::UpdateSpinner(ZYBDrwLockSpinner* control, double const& value)
{
    return DoIf(control, [&] { control->SetValue(value, ZYBDlgNotify::No); });
}
