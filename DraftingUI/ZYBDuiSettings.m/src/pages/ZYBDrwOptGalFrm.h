#pragma once

#include "form/Attributes.h"
#include "pages/ZYB2DBaseOptGalFrm.h"

/// The general page, bound to the repository.
class ZYBDrwOptGalFrm : public ZYB2DBaseOptGalFrm
{
public:
    ZYBDrwOptGalFrm(ZYBDialog* parent, ZYBString const& name) : ZYB2DBaseOptGalFrm(parent, name) {}

private:
    ZYBSysSettingRepository* _repository = drafting::OpenRepository();

    ZYB_DRW_ATTRIBUTE(Ruler, Switch{"Ruler"})
    ZYB_DRW_ATTRIBUTE(GridDisplay, Switch{"Drw_settings_GridDisplay"})
    ZYB_DRW_ATTRIBUTE(GridSnapPt, Switch{"Drw_settings_GridSnapPt"})
    ZYB_DRW_ATTRIBUTE(AllowDistortions, Switch{"Drw_settings_AllowDistortions"})
    ZYB_DRW_ATTRIBUTE(GridPrimarySpacing, Real{"Drw_settings_GridPrimarySpacing"})
    ZYB_DRW_ATTRIBUTE(GridVPrimarySpacing, Real{"Drw_settings_GridVPrimarySpacing"})
    ZYB_DRW_ATTRIBUTE(GridSecondaryStep, Integer{"Drw_settings_GridSecondaryStep"})
    ZYB_DRW_ATTRIBUTE(GridVSecondaryStep, Integer{"Drw_settings_GridVSecondaryStep"})
    ZYB_DRW_COLOR_ATTRIBUTE(BackgroundColor,
                            FloatColor{"BackgroundColorRed", "BackgroundColorGreen", "BackgroundColorBlue"})
    ZYB_DRW_ATTRIBUTE(GraduatedColor, Switch{"GraduatedColor"})
    ZYB_DRW_COLOR_ATTRIBUTE(BackgroundColorDitto, FloatColor{"BackgroundColorRedDitto", "BackgroundColorGreenDitto",
                                                             "BackgroundColorBlueDitto"})
    ZYB_DRW_ATTRIBUTE(GraduatedColorDitto, Switch{"GraduatedColorDitto"})
    ZYB_DRW_ATTRIBUTE(TreeParameters, Switch{"TreeParameters"})
    ZYB_DRW_ATTRIBUTE(TreeFormulas, Switch{"TreeFormulas"})
    ZYB_DRW_ATTRIBUTE(ViewReferential, Switch{"ViewReferential"})
    ZYB_DRW_ATTRIBUTE(ViewRefZoom, Switch{"ViewRefZoom"})
    ZYB_DRW_ATTRIBUTE(ViewAxisSize, Real{"ViewAxisSize"})
    ZYB_DRW_ATTRIBUTE(HideWhenStartWkb, Switch{"HideWhenStartWkb"})
    ZYB_DRW_ATTRIBUTE(PaperLengthUnit, Integer{"DrwPaperLengthUnit"})
    ZYB_DRW_ATTRIBUTE(FeatUnderView, Switch{"DrwFeatUnderView"})
};
