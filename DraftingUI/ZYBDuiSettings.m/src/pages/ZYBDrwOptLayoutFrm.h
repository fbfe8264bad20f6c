#pragma once

#include "form/Attributes.h"

/// The layout page: what comes with a new view or sheet, and where the title blocks are.
class ZYBDrwOptLayoutFrm : public ZYBDlgFrame
{
public:
    ZYBDrwOptLayoutFrm(ZYBDialog* parent, ZYBString const& name);
    ~ZYBDrwOptLayoutFrm() override;

    void Build();
    /// Reads every value and shows it.
    void Initialize();

    ZYB_DRW_PAGE(ZYBDrwOptLayoutFrm)

    ZYB_DRW_STORED_SETTING(ViewName, Switch{"ViewName"})
    ZYB_DRW_STORED_SETTING(ViewScale, Switch{"ViewScale"})
    ZYB_DRW_STORED_SETTING(ViewFrame, Switch{"ViewFrame"})
    ZYB_DRW_STORED_SETTING(GenPropagation, Switch{"GenPropagation"})
    ZYB_DRW_STORED_SETTING(ViewOrientation, Switch{"ViewOrientation"})
    ZYB_DRW_STORED_SETTING(StrictPositioning, Switch{"ZYBDrwStrictPositioning"})
    ZYB_DRW_STORED_SETTING(BackgroundViewToCopy, Switch{"BackgroundViewToCopy"})
    ZYB_DRW_STORED_SETTING(CalloutSize, Switch{"DrwCalloutSize"})
    ZYB_DRW_STORED_SETTING(SourceSheetType, Integer{"SourceSheetType"})
    ZYB_DRW_STORED_SETTING(FrameAndTitleBlockPath, Text{"DrwFrameAndTitleBlockPath"})

private:
    ZYBSysSettingRepository* _repository = drafting::OpenRepository();
};
