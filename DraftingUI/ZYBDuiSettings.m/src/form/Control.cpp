/*
 * Holds what controls share: Write lets Take store the value before it runs the tail, so the tail
 * can read the new setting.
 */
#include "form/Control.h"

namespace drafting {

Control& Control::Then(std::function<void()> tail)
{
    _tail = std::move(tail);
    return *this;
}

Control& Control::EnabledWhen(std::function<bool()> rule)
{
    _rule = std::move(rule);
    return *this;
}

Control& Control::EnabledWhen(Flag const& flag)
{
    // The flag is captured by reference and must outlive this control.
    return EnabledWhen([&flag] { return flag.IsOn(); });
}

Control& Control::HelpFrom(Control const& other)
{
    if (other.Exists())
        SetHelp(other.GetHelp());
    return *this;
}

void Control::ApplyRule()
{
    if (_rule)
        Enable(_rule());
}

bool Control::Write(ZYBCommand* sender)
{
    if (!Take(sender))
        return false;
    if (_tail)
        _tail();
    return true;
}

} // namespace drafting
