#pragma once

#include "form/Control.h"

namespace drafting {

/// The controls of a page, or of one of its sub-dialogs.
class Panel
{
public:
    template <class Kind>
    Kind& Add(std::unique_ptr<Kind> control)
    {
        return static_cast<Kind&>(*_controls.emplace_back(std::move(control)));
    }

    /// Null when nothing was placed under that name.
    Control* Find(ZYBString const& name) const;

    /// Shows every value and applies the enabling rules.
    void Show() const;
    /// Offers the sender to the controls, and says whether one took it.
    bool Write(ZYBCommand* sender) const;

private:
    void ApplyRules() const;

    std::vector<std::unique_ptr<Control>> _controls;
};

} // namespace drafting
