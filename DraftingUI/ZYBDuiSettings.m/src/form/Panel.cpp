/*
 * Keeps controls in the order they were placed and handles values before enabling rules, because a
 * rule may depend on a setting that another control writes.
 */
#include "form/Panel.h"

#include <algorithm>

namespace drafting {

Control* Panel::Find(ZYBString const& name) const
{
    auto const found = std::ranges::find(_controls, name, &Control::Name);
    return found == _controls.end() ? nullptr : found->get();
}

void Panel::Show() const
{
    for (auto const& control : _controls)
        control->Show();
    ApplyRules();
}

bool Panel::Write(ZYBCommand* sender) const
{
    // Stops at the first control that takes the sender; later ones are not asked.
    if (std::ranges::none_of(_controls, [sender](auto const& control) { return control->Write(sender); }))
        return false;
    ApplyRules();
    return true;
}

void Panel::ApplyRules() const
{
    for (auto const& control : _controls)
        control->ApplyRule();
}

} // namespace drafting
