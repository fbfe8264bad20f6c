#include <host/options/ZYBEditor.h>

#include <host/objects/ZYBDictionary.h>

IID const IID_ZYBIUserSettings{0x5A594200, 0, 0, {0, 0, 0, 0, 0, 0, 2, 1}};

ZYB_DEFINE_INTERFACE(ZYBIUserSettings, "Host")
ZYB_DEFINE_CLASS(ZYBEditor, ZYBBaseUnknown, "Host")
ZYB_DEFINE_CLASS(ZYBUserSettingsManager, ZYBBaseUnknown, "Host")

namespace {

ZYBFillDictionary const userSettingsRow(IID_ZYBIUserSettings, CLSID_ZYBMetaClass, ZYBIUserSettings::MetaObject(),
                                        nullptr);

// Plug-ins look the manager up by name while they load, so its metaclass has to exist before.
ZYBMetaClass const& managerClass = *ZYBUserSettingsManager::MetaObject();

} // namespace

ZYBReference<ZYBIUserSettings> ZYBUserSettingsManager::CreateEditor(ZYBUnicodeString const& name)
{
    for (ZYBMetaClass const* added : ZYBDictionary::InterfacesAddedTo(managerClass)) {
        ZYBReference<ZYBBaseUnknown> const tie(QueryInterface(added->IsA()));
        auto const* factory = tie ? dynamic_cast<ZYBEditorFactory const*>(tie->GetImpl()) : nullptr;
        if (factory && factory->Support(name))
            return ZYBReference<ZYBIUserSettings>(static_cast<ZYBIUserSettings*>(factory->Create("ZYBIUserSettings")));
    }
    return nullptr;
}
