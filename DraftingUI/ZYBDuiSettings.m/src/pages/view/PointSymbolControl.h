#pragma once

#include "form/Buttons.h"

class ZYBComboSymbol;

namespace drafting {

/// The symbol of projected points: two radios, and a chooser at the given place. 0 keeps the symbol that the
/// point has in 3D.
class PointSymbolControl : public RadioGroup
{
public:
    PointSymbolControl(Place const& place, Setting<int>& symbol);

    bool Exists() const override { return _chooser && RadioGroup::Exists(); }
    void Show() override;

private:
    bool Take(ZYBCommand* sender) override;

    ZYBComboSymbol* _chooser;
};

} // namespace drafting
