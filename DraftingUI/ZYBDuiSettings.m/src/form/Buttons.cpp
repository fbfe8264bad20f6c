/*
 * Puts labels and buttons on a form and ties check buttons and radio groups to settings. The
 * constructors create the widgets and, for the buttons, have the form listen to them. Show carries
 * a setting's value to the widget and Take carries the user's input back; Control::Write then runs
 * the tail set with Then, which is how a push button opens its sub-dialog.
 */
#include "form/Buttons.h"

#include "ZYBDrwSettingsServices.h"
#include "form/Form.h"

#include <algorithm>

namespace drafting {

void LabelControl::ShowIcon(char const* icon)
{
    if (_widget)
        _widget->SetIconName(icon, "", "", "");
}

PushControl::PushControl(Place const& place)
    : WidgetControl(place, place.Create<ZYBDlgPushButton>(ZYBDlgStyles::Default))
{
    if (_widget)
        _form.Listen(_widget, _widget->GetPushBActivateNotification());
}

// Takes the place of a tail set earlier with Then. The name is captured as a pointer, so its text
// must outlive the button.
Control& PushControl::Opens(char const* name, Builder build)
{
    return Then([this, name, build] { _form.Open(name, build); });
}

CheckControl::CheckControl(Place const& place, Flag& flag)
    : WidgetControl(place, place.CreateLocked<ZYBDrwLockCheckButton>(flag, ZYBDlgStyles::Default)), _flag(flag)
{
    if (_widget)
        _form.Listen(_widget->GetDialog(), _widget->GetChkBModifyNotification());
}

CheckControl& CheckControl::Untitled()
{
    if (_widget)
        _widget->SetTitle("");
    return *this;
}

void CheckControl::Show()
{
    ZYBDrwSettingsServices::UpdateCheckButton(_widget, _flag.Value());
}

bool CheckControl::Take(ZYBCommand* sender)
{
    return StoreIfRead(
        _flag, [&](unsigned char& on) { return ZYBDrwSettingsServices::GetValueFromCheckButton(_widget, sender, on); });
}

RadioGroup::RadioGroup(Place const& frame, Setting<int>& setting, std::initializer_list<Radio> radios)
    : Control(frame), _setting(setting)
{
    for (auto const& [cell, name, value] : radios) {
        auto* radio = Place{_form, frame.parent, cell, name}.Create<ZYBDlgRadioButton>(ZYBDlgStyles::Default);
        // A radio that could not be created is kept as null, so that Exists turns false and Show
        // and Take leave the group alone.
        _radios.emplace_back(radio, value);
        if (radio)
            _form.Listen(radio, radio->GetRadBModifyNotification());
    }
}

RadioGroup& RadioGroup::Otherwise(int value)
{
    _fallback = value;
    return *this;
}

// Lasts until the next Enable(true), which covers all the radios.
void RadioGroup::Disable(int value)
{
    for (auto const& [radio, itsValue] : _radios)
        if (radio && itsValue == value)
            radio->SetSensitivity(ZYBDlgState::Disabled);
}

bool RadioGroup::Exists() const
{
    return std::ranges::all_of(_radios, [](auto const& radio) { return radio.first != nullptr; });
}

void RadioGroup::Enable(bool enable)
{
    for (auto const& [radio, value] : _radios)
        if (radio)
            radio->SetSensitivity(Sensitivity(enable));
}

void RadioGroup::Show()
{
    // With radios for 1 and 2, a setting of 7 and a fallback of 1, Select(7) finds nothing and
    // Select(1) checks the first radio; the setting stays 7.
    if (Exists() && !Select(_shownInstead.value_or(_setting.Value())) && _fallback)
        Select(*_fallback);
}

bool RadioGroup::Take(ZYBCommand* sender)
{
    // Exists must come first, because Chosen reads the radios without a null test.
    if (!Exists() || !Owns(sender))
        return false;
    // With no radio checked nothing is stored, yet the notification counts as handled and the tail
    // runs.
    if (auto const value = Chosen())
        _setting.StoreIfChanged(*value);
    return true;
}

bool RadioGroup::Owns(ZYBCommand const* sender) const
{
    return std::ranges::any_of(_radios, [sender](auto const& radio) { return radio.first == sender; });
}

std::optional<int> RadioGroup::Chosen() const
{
    for (auto const& [radio, value] : _radios)
        if (radio->GetState() == ZYBDlgState::Checked)
            return value;
    return std::nullopt;
}

bool RadioGroup::Select(int value)
{
    auto const found = std::ranges::find(_radios, value, &decltype(_radios)::value_type::second);
    // Without notification, or showing a value would come back through Take as an edit.
    if (found != _radios.end())
        found->first->SetState(ZYBDlgState::Checked, ZYBDlgNotify::No);
    return found != _radios.end();
}

} // namespace drafting
