#pragma once

#include "ZYBDrwSetting.h"

#define ZYB_DRW_ADMIN_SETTING(X, T) ZYB_DRW_UNSERVED_SETTING(X, X, T, ZYBResult::Failure)

/// A setting whose accessors a derived page has to supply.
#define ZYB_DRW_ABSTRACT_SETTING(X, T)                   \
protected:                                               \
    virtual long Set##X(T const& value) = 0;             \
    virtual long Get##X(T& value) = 0;                   \
    virtual long Get##X##Info(ZYBSettingInfo& info) = 0; \
    ZYB_DRW_MEMBER(X, X, T)

/// The administration options: what users may do with drawings and styles, how names must differ, and how the property
/// toolbars behave. A derived page says where they are stored. The accessors have no "Sys" in their names, and a naming
/// rule or a property is shown only when its Info accessor returns 0.
class ZYB_EXPORT ZYB2DBaseOptAdminFrm : public ZYBDlgFrame
{
public:
    ~ZYB2DBaseOptAdminFrm() override;

    /// `iAdmin` adds what only administrators set; `iNoStyle` leaves the style block out.
    void Build(unsigned char iAdmin, unsigned char iNoStyle);
    /// Reads every value and shows it.
    void Initialize();

protected:
    ZYB2DBaseOptAdminFrm(ZYBDialog* parent, ZYBString const& name);

    ZYB_DRW_PAGE(ZYB2DBaseOptAdminFrm)

    ZYB_DRW_ADMIN_SETTING(PrevFileNew, unsigned char)
    ZYB_DRW_ADMIN_SETTING(PrevSwitchStd, unsigned char)
    ZYB_DRW_ADMIN_SETTING(PrevUpdateStd, unsigned char)
    ZYB_DRW_ADMIN_SETTING(PrevBackgroundAccess, unsigned char)
    ZYB_DRW_ADMIN_SETTING(UseStyleCreateObjects, unsigned char)
    ZYB_DRW_ADMIN_SETTING(LockUserDefault, unsigned char)
    ZYB_DRW_ADMIN_SETTING(PrevSetAsDefault, unsigned char)
    ZYB_DRW_ADMIN_SETTING(DisplayResetButton, unsigned char)
    ZYB_DRW_ADMIN_SETTING(PrevGenViewStyle, unsigned char)
    ZYB_DRW_ADMIN_SETTING(PrevDimDriving3DCstr, unsigned char)
    ZYB_DRW_ADMIN_SETTING(CreateNewSheetFrom, int)
    ZYB_DRW_ADMIN_SETTING(PrevTrueDim, unsigned char)
    ZYB_DRW_ADMIN_SETTING(PrevViewGeomUpgrade, unsigned char)

    ZYB_DRW_ABSTRACT_SETTING(SheetNamesUnicity, unsigned char)
    ZYB_DRW_ABSTRACT_SETTING(ViewNamesUnicity, unsigned char)
    ZYB_DRW_ABSTRACT_SETTING(FilterNamesUnicity, unsigned char)
    ZYB_DRW_ABSTRACT_SETTING(CaptureNamesUnicity, unsigned char)
    ZYB_DRW_ABSTRACT_SETTING(ViewNameUnicityScope, int)
    ZYB_DRW_ABSTRACT_SETTING(DistinguishCodeInUnicity, unsigned char)
    ZYB_DRW_ABSTRACT_SETTING(DistinguishCaseInUnicity, unsigned char)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbFontName, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbFontSize, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbBold, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbItalic, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbUnderOverLine, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbStrikeThrough, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbJustification, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbAnchorPoint, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbFrame, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbSymbol, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbDimensionLine, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbTolerances, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbNumDispDesc, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbPrecision, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbColor, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbThickness, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbLineType, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbPointType, int)
    ZYB_DRW_ABSTRACT_SETTING(DrwTbPattern, int)

private:
    void BuildStyles(drafting::Grid block, bool forAdministrator);
    void BuildNaming(drafting::Grid block);
    void BuildDlgPropTbBehavior(drafting::Grid dialog);
};
