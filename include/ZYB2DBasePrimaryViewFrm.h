#pragma once

#include "ZYBDrwSetting.h"

/// The options of primary views, for pages of other modules to derive from. The offset and the grid labels are shown
/// only when their Info accessor returns 0.
class ZYB_EXPORT ZYB2DBasePrimaryViewFrm : public ZYBDlgFrame
{
public:
    ~ZYB2DBasePrimaryViewFrm() override;

    void Build();
    /// Reads every value and shows it.
    void Initialize();

protected:
    explicit ZYB2DBasePrimaryViewFrm(ZYBDialog* parent);

    ZYB_DRW_PAGE(ZYB2DBasePrimaryViewFrm)

    ZYB_DRW_SETTING(ChangePrimaryViewPlane, unsigned char)
    ZYB_DRW_SETTING(ResizeViewBoxOn3D, unsigned char)
    ZYB_DRW_SETTING(Manage3DGridLabelDisplay, unsigned char)
    ZYB_DRW_SETTING(DefaultOffsetBetViews, double)
};
