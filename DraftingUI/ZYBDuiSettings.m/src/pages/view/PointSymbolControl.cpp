#include "pages/view/PointSymbolControl.h"

#include "form/Form.h"

#include <host/drafting/ZYBChoosers.h>

namespace drafting {
namespace {
constexpr int inherited = 0, chosen = 1;
}

PointSymbolControl::PointSymbolControl(Place const& place, Setting<int>& symbol)
    : RadioGroup(place, symbol, {{{0, 0, 2}, "radioSymbolInherit", inherited}, {{1, 0}, "radioSymbol", chosen}}),
      _chooser(place.Create<ZYBComboSymbol>(ZYBDlgStyles::Default, 1, 0))
{
    Otherwise(chosen);
    if (ZYBDlgCombo* combo = _chooser ? _chooser->GetCombo() : nullptr) {
        combo->SetVisibleTextWidth(5);
        _form.Listen(_chooser, combo->GetComboSelectNotification());
    }
}

void PointSymbolControl::Show()
{
    if (!Exists())
        return;
    RadioGroup::Show();
    if (_setting.Value() != inherited)
        _chooser->SetSelect(_setting.Value());
    _chooser->SetSensitivity(Sensitivity(_setting.Value() != inherited));
}

bool PointSymbolControl::Take(ZYBCommand* sender)
{
    if (!Exists() || (sender != _chooser && !Owns(sender)))
        return false;
    _setting.StoreIfChanged(Chosen() == inherited ? inherited : static_cast<int>(_chooser->GetSelect()));
    _chooser->SetSensitivity(Sensitivity(_setting.Value() != inherited));
    return true;
}

} // namespace drafting
