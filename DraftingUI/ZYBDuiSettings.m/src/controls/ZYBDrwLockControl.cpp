/*
 * Adds magnitude, unit and precision to the padlock frame for widgets that are real ZYBDlgControl
 * objects. Each call first sends _widget through AsControl; if that gives null, getters return a
 * fixed neutral value and setters do nothing. The constructors only pass on to ZYBDrwLockDialog,
 * and derived classes create the widget afterwards.
 */
#include "ZYBDrwLockControl.h"

namespace {

/// Null for a chooser, which is a frame.
ZYBDlgControl* AsControl(ZYBDialog* widget)
{
    // The class check has to come before the static_cast, which does not verify the type itself. A
    // null widget ends here too.
    return widget && widget->IsAKindOf(ZYBDlgControl::ClassName()) ? static_cast<ZYBDlgControl*>(widget) : nullptr;
}

} // namespace

ZYBDrwLockControl::ZYBDrwLockControl(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info)
    : ZYBDrwLockDialog(parent, name, info)
{}

ZYBDrwLockControl::ZYBDrwLockControl(ZYBSettingRepository* repository, ZYBString const& attribute, ZYBDialog* parent,
                                     ZYBString const& name)
    : ZYBDrwLockDialog(repository, attribute, parent, name)
{}

ZYBDrwLockControl::ZYBDrwLockControl(ZYBDrwLockControl const&) = default;
ZYBDrwLockControl& ZYBDrwLockControl::operator=(ZYBDrwLockControl const&) = default;
ZYBDrwLockControl::~ZYBDrwLockControl() = default;

ZYBDlgControl::Magnitude ZYBDrwLockControl::GetMagnitude() const
{
    auto* control = AsControl(_widget);
    return control ? control->GetMagnitude() : ZYBDlgControl::NoMagnitude;
}

void ZYBDrwLockControl::SetMagnitude(ZYBDlgControl::Magnitude magnitude)
{
    if (auto* control = AsControl(_widget))
        control->SetMagnitude(magnitude);
}

ZYBDlgControl::Unit ZYBDrwLockControl::GetUnit() const
{
    auto* control = AsControl(_widget);
    return control ? control->GetUnit() : ZYBDlgControl::NoUnit;
}

void ZYBDrwLockControl::SetUnit(ZYBDlgControl::Unit unit)
{
    if (auto* control = AsControl(_widget))
        control->SetUnit(unit);
}

int ZYBDrwLockControl::GetPrecision() const
{
    auto* control = AsControl(_widget);
    // A chooser also reports 1, whatever was passed to SetPrecision before, since nothing is
    // stored here.
    return control ? control->GetPrecision() : 1;
}

void ZYBDrwLockControl::SetPrecision(int precision)
{
    if (auto* control = AsControl(_widget))
        control->SetPrecision(precision, 0);
}
