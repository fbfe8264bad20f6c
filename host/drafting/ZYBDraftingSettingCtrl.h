#pragma once

#include <host/objects/ZYBComponent.h>
#include <host/objects/ZYBSafeArray.h>
#include <host/settings/ZYBSettingInfo.h>

// The component "ZYBDrwDraftingSettingCtrl" holds the administration switches. All its instances share them:
// each lives in one attribute of "DraftingOptions". Every operation fails with a negative result.

/// The switches in the order of the interfaces: name, type read, attribute.
#define ZYB_DRAFTING_SWITCHES(SWITCH)                                       \
    SWITCH(PreventFileNew, unsigned char, "DrwOnlyFileNewFrom")             \
    SWITCH(PreventSwitchStandard, unsigned char, "DrwLockSwitchStandard")   \
    SWITCH(PreventUpdateStandard, unsigned char, "DrwLockUpdateStandard")   \
    SWITCH(PreventBackgroundAccess, unsigned char, "DrwLockBackgroundView") \
    SWITCH(UseStyleCreateObjects, unsigned char, "DrwStyleCreation")        \
    SWITCH(CreateNewSheetFrom, int, "ZYBDrwSheetFromStyle")                 \
    SWITCH(LockUserDefault, unsigned char, "DrwOnlyUserDefault")            \
    SWITCH(PreventSetAsDefault, unsigned char, "DrwAllowUserDefault")       \
    SWITCH(DisplayResetButton, unsigned char, "DrwButtonReset")             \
    SWITCH(PreventGenViewStyle, unsigned char, "DrwPreventGVS")             \
    SWITCH(PreventDimDriving3DCstr, unsigned char, "DrwLockDimDriving3D")   \
    SWITCH(PreventViewGeomUpgrade, unsigned char, "PreventViewGeomUpgrade")

ZYB_EXPORT extern IID const IID_ZYBORSettingController;
ZYB_EXPORT extern IID const IID_ZYBIDrwDraftingSettingAtt;
ZYB_EXPORT extern IID const IID_ZYBORDraftingSettingAtt;

/// Ends the pending changes.
class ZYB_EXPORT ZYBORSettingController : public ZYBBaseUnknown
{
public:
    static ZYBMetaClass* MetaObject();

    virtual long Rollback() = 0;
    virtual long ResetToAdminValuesByName(ZYBSafeArrayVariant const& switchNames) = 0;
    virtual long SaveRepository() = 0;
};

/// Reads each switch with `Get<Name>` and `Get<Name>Info`, which fill their output only on success.
class ZYB_EXPORT ZYBIDrwDraftingSettingAtt : public ZYBBaseUnknown
{
public:
    static ZYBMetaClass* MetaObject();

#define ZYB_SWITCH(Name, Type, key)          \
    virtual long Get##Name(Type& value) = 0; \
    virtual long Get##Name##Info(ZYBSettingInfo& info) = 0;
    ZYB_DRAFTING_SWITCHES(ZYB_SWITCH)
#undef ZYB_SWITCH
};

/// Writes each switch with `Set<Name>`.
class ZYB_EXPORT ZYBORDraftingSettingAtt : public ZYBBaseUnknown
{
public:
    static ZYBMetaClass* MetaObject();

#define ZYB_SWITCH(Name, Type, key) virtual long Set##Name(int value) = 0;
    ZYB_DRAFTING_SWITCHES(ZYB_SWITCH)
#undef ZYB_SWITCH
};

/// Offers the component for as long as the result lives.
ZYB_EXPORT ZYBComponentOffer ZYBOfferDraftingSettingCtrl();
