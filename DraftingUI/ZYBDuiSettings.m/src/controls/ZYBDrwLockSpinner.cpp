/*
 * Puts a spinner behind the padlock and forwards its values, limits, format and notification.
 * Values and limits can be handled in double or in float, and both ways reach the same spinner, so
 * nothing is cached here. Without a spinner, getters that return a result give 0 or null, getters
 * with reference parameters leave them as they were, and setters do nothing.
 */
#include "ZYBDrwLockSpinner.h"

#include <host/dialog/ZYBDlgFields.h>

ZYBDrwLockSpinner::ZYBDrwLockSpinner(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info,
                                     ZYBDlgStyle style)
    : ZYBDrwLockControl(parent, name, info)
{
    CreateWidget<ZYBDlgSpinner>(style);
}

ZYBDrwLockSpinner::ZYBDrwLockSpinner(ZYBSettingRepository* repository, ZYBString const& attribute, ZYBDialog* parent,
                                     ZYBString const& name, ZYBDlgStyle style)
    : ZYBDrwLockControl(repository, attribute, parent, name)
{
    CreateWidget<ZYBDlgSpinner>(style);
}

ZYBDrwLockSpinner::ZYBDrwLockSpinner(ZYBDrwLockSpinner const&) = default;
ZYBDrwLockSpinner& ZYBDrwLockSpinner::operator=(ZYBDrwLockSpinner const&) = default;
ZYBDrwLockSpinner::~ZYBDrwLockSpinner() = default;

double ZYBDrwLockSpinner::GetValue() const
{
    auto* spinner = WidgetAs<ZYBDlgSpinner>();
    return spinner ? spinner->GetValue() : 0;
}

void ZYBDrwLockSpinner::SetValue(double value, int notify)
{
    if (auto* spinner = WidgetAs<ZYBDlgSpinner>())
        spinner->SetValue(value, notify);
}

void ZYBDrwLockSpinner::GetMinMaxStep(double& minimum, double& maximum, double& step) const
{
    // The three outputs are written by the spinner alone, so callers initialise them in case there
    // is none.
    if (auto* spinner = WidgetAs<ZYBDlgSpinner>())
        spinner->GetMinMaxStep(minimum, maximum, step);
}

void ZYBDrwLockSpinner::SetMinMaxStep(double minimum, double maximum, double step)
{
    if (auto* spinner = WidgetAs<ZYBDlgSpinner>())
        spinner->SetMinMaxStep(minimum, maximum, step, 0);
}

float ZYBDrwLockSpinner::GetCurrentValue() const
{
    auto* spinner = WidgetAs<ZYBDlgSpinner>();
    return spinner ? spinner->GetCurrentValue() : 0;
}

float ZYBDrwLockSpinner::SetCurrentValue(float value, int notify)
{
    auto* spinner = WidgetAs<ZYBDlgSpinner>();
    return spinner ? spinner->SetCurrentValue(value, notify) : 0;
}

void ZYBDrwLockSpinner::GetRange(float& minimum, float& maximum, float& step) const
{
    if (auto* spinner = WidgetAs<ZYBDlgSpinner>())
        spinner->GetRange(minimum, maximum, step);
}

// Differs from the overload above in its last parameter: an int variable receives a number of
// steps, a float variable a step size.
void ZYBDrwLockSpinner::GetRange(float& minimum, float& maximum, int& steps) const
{
    if (auto* spinner = WidgetAs<ZYBDlgSpinner>())
        spinner->GetRange(minimum, maximum, steps);
}

// The third argument's type chooses between a step size and a number of steps: SetRange(0.f, 10.f,
// 5.f) comes here, SetRange(0.f, 10.f, 5) goes to the next overload. A double such as 0.5 fits
// both equally well and does not compile, so write 0.5f.
void ZYBDrwLockSpinner::SetRange(float minimum, float maximum, float step)
{
    if (auto* spinner = WidgetAs<ZYBDlgSpinner>())
        spinner->SetRange(minimum, maximum, step, 0);
}

void ZYBDrwLockSpinner::SetRange(float minimum, float maximum, int steps)
{
    // The spinner gets 1 as its last argument here and 0 in the step size overload; keep the two
    // apart when changing either.
    if (auto* spinner = WidgetAs<ZYBDlgSpinner>())
        spinner->SetRange(minimum, maximum, steps, 1);
}

char* ZYBDrwLockSpinner::GetFormat() const
{
    auto* spinner = WidgetAs<ZYBDlgSpinner>();
    // Null when there is no spinner, so test it before using it as a string.
    return spinner ? spinner->GetFormat() : nullptr;
}

void ZYBDrwLockSpinner::SetFormat(char const* format)
{
    if (auto* spinner = WidgetAs<ZYBDlgSpinner>())
        spinner->SetFormat(format);
}

int ZYBDrwLockSpinner::GetVisibleTextWidth() const
{
    auto* spinner = WidgetAs<ZYBDlgSpinner>();
    return spinner ? spinner->GetVisibleTextWidth() : 0;
}

void ZYBDrwLockSpinner::SetVisibleTextWidth(int characters)
{
    if (auto* spinner = WidgetAs<ZYBDlgSpinner>())
        spinner->SetVisibleTextWidth(characters);
}

ZYBNotification* ZYBDrwLockSpinner::GetSpinnerModifyNotification() const
{
    auto* spinner = WidgetAs<ZYBDlgSpinner>();
    return spinner ? spinner->GetSpinnerModifyNotification() : nullptr;
}
