#pragma once

#include <host/drafting/ZYBDraftingSettingCtrl.h>

namespace drafting {

/// An interface of a new instance of the host component that holds the administration switches, or null.
template <class Interface>
ZYBReference<Interface> InstantiateDraftingSettings()
{
    void* found = nullptr;
    ZYBInstantiateComponent("ZYBDrwDraftingSettingCtrl", Interface::MetaObject()->GetClassId(), &found);
    return ZYBReference<Interface>(static_cast<Interface*>(found));
}

} // namespace drafting
