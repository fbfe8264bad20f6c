#pragma once

#include "ZYB2DBaseOptAdminFrm.h"
#include "form/Attributes.h"

#include <host/drafting/ZYBDraftingSettingCtrl.h>

/// Binds a setting to a switch of the component, whose results are passed on.
#define ZYB_DRW_COMPONENT_SWITCH(X, Switch)                     \
protected:                                                      \
    long Set##X(unsigned char const& on) override               \
    {                                                           \
        return Call(_writer, &Writer::Set##Switch, on);         \
    }                                                           \
    long Get##X(unsigned char& on) override                     \
    {                                                           \
        return Call(_reader, &Reader::Get##Switch, on);         \
    }                                                           \
    long Get##X##Info(ZYBSettingInfo& info) override            \
    {                                                           \
        return Call(_reader, &Reader::Get##Switch##Info, info); \
    }

#define ZYB_DRW_ADMIN_ATTRIBUTE(X, encoding) ZYB_DRW_ACCESSORS(, override, X, encoding)

namespace drafting {

/// A switch that drafting does not have, so that the base page leaves its control out.
struct NotStored {
    using Value = unsigned char;
    static long Get(Store const& /*store*/, Value& on) { return Unserved(ZYBResult::NotImplemented, on); }
    static long Set(Store const& /*store*/, Value /*on*/) { return ZYBResult::NotImplemented; }
    static long Info(Store const& /*store*/, ZYBSettingInfo& /*info*/) { return ZYBResult::NotImplemented; }
};

} // namespace drafting

/// The administration page, bound to the host's drafting-settings component, to the older settings interface and to
/// the repository. Without the component it uses none of them.
class ZYBDrwOptAdminFrm : public ZYB2DBaseOptAdminFrm
{
public:
    ZYBDrwOptAdminFrm(ZYBDialog* parent, ZYBString const& name);

private:
    using Reader = ZYBIDrwDraftingSettingAtt;
    using Writer = ZYBORDraftingSettingAtt;

    static long Call(auto const& component, auto operation, auto&& argument)
    {
        return component ? (*component.*operation)(argument) : ZYBResult::Failure;
    }

    ZYBReference<Reader> _reader;
    ZYBReference<Writer> _writer;
    ZYBSettingRepository* _olderRepository = nullptr;
    ZYBSysSettingRepository* _repository = nullptr;

    ZYB_DRW_COMPONENT_SWITCH(PrevFileNew, PreventFileNew)
    ZYB_DRW_COMPONENT_SWITCH(PrevSwitchStd, PreventSwitchStandard)
    ZYB_DRW_COMPONENT_SWITCH(PrevUpdateStd, PreventUpdateStandard)
    ZYB_DRW_COMPONENT_SWITCH(PrevBackgroundAccess, PreventBackgroundAccess)
    ZYB_DRW_COMPONENT_SWITCH(UseStyleCreateObjects, UseStyleCreateObjects)
    ZYB_DRW_COMPONENT_SWITCH(LockUserDefault, LockUserDefault)
    ZYB_DRW_COMPONENT_SWITCH(PrevSetAsDefault, PreventSetAsDefault)
    ZYB_DRW_COMPONENT_SWITCH(DisplayResetButton, DisplayResetButton)
    ZYB_DRW_COMPONENT_SWITCH(PrevGenViewStyle, PreventGenViewStyle)
    ZYB_DRW_COMPONENT_SWITCH(PrevDimDriving3DCstr, PreventDimDriving3DCstr)
    ZYB_DRW_COMPONENT_SWITCH(PrevViewGeomUpgrade, PreventViewGeomUpgrade)

protected:
    long SetCreateNewSheetFrom(int const& fromStyle) override;
    long GetCreateNewSheetFrom(int& fromStyle) override;
    long GetCreateNewSheetFromInfo(ZYBSettingInfo& info) override;

    long SetPrevTrueDim(unsigned char const& on) override;
    long GetPrevTrueDim(unsigned char& on) override;
    long GetPrevTrueDimInfo(ZYBSettingInfo& info) override;

    ZYB_DRW_ADMIN_ATTRIBUTE(FilterNamesUnicity, NotStored{})
    ZYB_DRW_ADMIN_ATTRIBUTE(CaptureNamesUnicity, NotStored{})
    ZYB_DRW_ADMIN_ATTRIBUTE(SheetNamesUnicity, Switch{"SheetNameUnicitySetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(ViewNamesUnicity, Switch{"ViewNameUnicitySetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(ViewNameUnicityScope, Integer{"ViewNameUnicityScopeSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DistinguishCodeInUnicity, Switch{"DistinguishCodeInUnicitySetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DistinguishCaseInUnicity, Switch{"DistinguishCaseInUnicitySetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbFontName, Integer{"ZYBDrwTbFontNameSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbFontSize, Integer{"ZYBDrwTbFontSizeSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbBold, Integer{"ZYBDrwTbBoldSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbItalic, Integer{"ZYBDrwTbItalicSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbUnderOverLine, Integer{"ZYBDrwTbUnderOverLineSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbStrikeThrough, Integer{"ZYBDrwTbStrikeThroughSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbJustification, Integer{"ZYBDrwTbJustificationSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbAnchorPoint, Integer{"ZYBDrwTbAnchorPointSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbFrame, Integer{"ZYBDrwTbFrameSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbSymbol, Integer{"ZYBDrwTbSymbolSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbDimensionLine, Integer{"ZYBDrwTbDimensionLineSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbTolerances, Integer{"ZYBDrwTbTolerancesSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbNumDispDesc, Integer{"ZYBDrwTbNumDispDescSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbPrecision, Integer{"ZYBDrwTbPrecisionSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbColor, Integer{"ZYBDrwTbColorSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbThickness, Integer{"ZYBDrwTbThicknessSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbLineType, Integer{"ZYBDrwTbLineTypeSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbPointType, Integer{"ZYBDrwTbPointTypeSetting"})
    ZYB_DRW_ADMIN_ATTRIBUTE(DrwTbPattern, Integer{"ZYBDrwTbPatternSetting"})
};
