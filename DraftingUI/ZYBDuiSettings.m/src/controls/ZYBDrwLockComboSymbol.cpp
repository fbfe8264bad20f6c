/*
 * Puts a symbol chooser behind the padlock and forwards selection calls to it; without a chooser,
 * reads give 0 and writes do nothing.
 */
#include "ZYBDrwLockComboSymbol.h"

#include <host/drafting/ZYBChoosers.h>

ZYBDrwLockComboSymbol::ZYBDrwLockComboSymbol(ZYBDialog* parent, ZYBString const& name, ZYBSettingInfo const& info,
                                             ZYBDlgStyle style)
    : ZYBDrwLockControl(parent, name, info)
{
    CreateWidget<ZYBComboSymbol>(style, 1, 0);
}

ZYBDrwLockComboSymbol::~ZYBDrwLockComboSymbol() = default;

ZYBDlgCombo* ZYBDrwLockComboSymbol::GetCombo() const
{
    auto* chooser = WidgetAs<ZYBComboSymbol>();
    return chooser ? chooser->GetCombo() : nullptr;
}

unsigned int ZYBDrwLockComboSymbol::GetSelect() const
{
    auto* chooser = WidgetAs<ZYBComboSymbol>();
    return chooser ? chooser->GetSelect() : 0;
}

unsigned int ZYBDrwLockComboSymbol::GetSelectedSymbol(unsigned int& symbol) const
{
    auto* chooser = WidgetAs<ZYBComboSymbol>();
    // The symbol comes back through the reference, which keeps its old value when there is no
    // chooser, so callers initialise it.
    return chooser ? chooser->GetSelectedSymbol(symbol) : 0;
}

void ZYBDrwLockComboSymbol::SetSelect(unsigned int symbol)
{
    if (auto* chooser = WidgetAs<ZYBComboSymbol>())
        chooser->SetSelect(symbol);
}
