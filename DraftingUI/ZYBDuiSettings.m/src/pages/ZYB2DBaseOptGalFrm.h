#pragma once

#include "ZYBDrwSetting.h"

/// The general options: ruler, grid, background, tree, view axes and paper unit. A derived page says where they are
/// stored.
class ZYB2DBaseOptGalFrm : public ZYBDlgFrame
{
public:
    ~ZYB2DBaseOptGalFrm() override;

    void Build();
    /// Reads every value and shows it.
    void Initialize();

protected:
    ZYB2DBaseOptGalFrm(ZYBDialog* parent, ZYBString const& name);

    ZYB_DRW_PAGE(ZYB2DBaseOptGalFrm)

    ZYB_DRW_SETTING(Ruler, unsigned char)
    ZYB_DRW_SETTING(GridDisplay, unsigned char)
    ZYB_DRW_SETTING(GridSnapPt, unsigned char)
    ZYB_DRW_SETTING(AllowDistortions, unsigned char)
    ZYB_DRW_SETTING(GridPrimarySpacing, double)
    ZYB_DRW_SETTING(GridVPrimarySpacing, double)
    ZYB_DRW_SETTING(GridSecondaryStep, int)
    ZYB_DRW_SETTING(GridVSecondaryStep, int)
    ZYB_DRW_COLOR_SETTING(BackgroundColor)
    ZYB_DRW_SETTING(GraduatedColor, unsigned char)
    ZYB_DRW_COLOR_SETTING(BackgroundColorDitto)
    ZYB_DRW_SETTING(GraduatedColorDitto, unsigned char)
    ZYB_DRW_SETTING(TreeParameters, unsigned char)
    ZYB_DRW_SETTING(TreeFormulas, unsigned char)
    ZYB_DRW_SETTING(ViewReferential, unsigned char)
    ZYB_DRW_SETTING(ViewRefZoom, unsigned char)
    ZYB_DRW_SETTING(ViewAxisSize, double)
    ZYB_DRW_SETTING(HideWhenStartWkb, unsigned char)
    ZYB_DRW_SETTING(PaperLengthUnit, int)
    ZYB_DRW_SETTING(FeatUnderView, unsigned char)

private:
    void BuildGrid(drafting::Grid block);
    void BuildColors(drafting::Grid block);
};
