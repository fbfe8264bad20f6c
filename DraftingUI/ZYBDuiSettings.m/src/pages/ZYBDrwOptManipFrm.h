#pragma once

#include "ZYB2DBaseOptManipFrm.h"
#include "form/Attributes.h"

/// The manipulators page, bound to the repository.
class ZYBDrwOptManipFrm : public ZYB2DBaseOptManipFrm
{
public:
    ZYBDrwOptManipFrm(ZYBDialog* parent, ZYBString const& name) : ZYB2DBaseOptManipFrm(parent, name) {}

private:
    ZYBSysSettingRepository* _repository = drafting::OpenRepository();

    ZYB_DRW_ATTRIBUTE(ManipRefSize, Real{"ManipRefSize"})
    ZYB_DRW_ATTRIBUTE(ManipZoom, Switch{"ManipZoom"})
    ZYB_DRW_ATTRIBUTE(RotationSnapAngle, Real{"RotSnapAngle"})
    ZYB_DRW_ATTRIBUTE(RotationAutoSnap, Switch{"RotSnapAuto"})
    ZYB_DRW_ATTRIBUTE(SnapOnDirection, Switch{"SnapOnDirectionSetting"})
    ZYB_DRW_ATTRIBUTE(DimORunCre, Switch{"ORunCre"})
    ZYB_DRW_ATTRIBUTE(DimORunMod, Switch{"ORunMod"})
    ZYB_DRW_ATTRIBUTE(DimBlankCre, Switch{"BlankingCre"})
    ZYB_DRW_ATTRIBUTE(DimBlankMod, Switch{"BlankingMod"})
    ZYB_DRW_ATTRIBUTE(DimBeforeCre, Switch{"BeforeCre"})
    ZYB_DRW_ATTRIBUTE(DimBeforeMod, Switch{"BeforeMod"})
    ZYB_DRW_ATTRIBUTE(DimAfterCre, Switch{"AfterCre"})
    ZYB_DRW_ATTRIBUTE(DimAfterMod, Switch{"AfterMod"})
    ZYB_DRW_ATTRIBUTE(DimMoveValueCre, Switch{"MoveValueCre"})
    ZYB_DRW_ATTRIBUTE(DimMoveValueMod, Switch{"MoveValueMod"})
    ZYB_DRW_ATTRIBUTE(DimMoveDimLineCre, Switch{"MoveDimLineCre"})
    ZYB_DRW_ATTRIBUTE(DimMoveDimLineMod, Switch{"MoveDimLineMod"})
    ZYB_DRW_ATTRIBUTE(DimMove2dPartCre, Switch{"Move2dPartCre"})
    ZYB_DRW_ATTRIBUTE(DimMove2dPartMod, Switch{"Move2dPartMod"})
    ZYB_DRW_ATTRIBUTE(DimMoveLeaderCre, Switch{"MoveLeaderCre"})
    ZYB_DRW_ATTRIBUTE(DimMoveLeaderMod, Switch{"MoveLeaderMod"})
    ZYB_DRW_ATTRIBUTE(ManipTranslationAnnotCre, Switch{"ManipTranslationAnnotCre"})
    ZYB_DRW_ATTRIBUTE(ManipTranslationAnnotMod, Switch{"ManipTranslationAnnotMod"})
    ZYB_DRW_ATTRIBUTE(ManipResizeAnnotCre, Switch{"ManipResizeAnnotCre"})
    ZYB_DRW_ATTRIBUTE(ManipResizeAnnotMod, Switch{"ManipResizeAnnotMod"})
    ZYB_DRW_ATTRIBUTE(ManipMoveValueAnnotCre, Switch{"ManipMoveValueAnnotCre"})
    ZYB_DRW_ATTRIBUTE(ManipMoveValueAnnotMod, Switch{"ManipMoveValueAnnotMod"})
    ZYB_DRW_ATTRIBUTE(ManipTranslationLeaderCre, Switch{"ManipTranslationLeaderCre"})
    ZYB_DRW_ATTRIBUTE(ManipTranslationLeaderMod, Switch{"ManipTranslationLeaderMod"})
    ZYB_DRW_ATTRIBUTE(ManipMoveLeaderAnchorCre, Switch{"ManipMoveLeaderAnchorCre"})
    ZYB_DRW_ATTRIBUTE(ManipMoveLeaderAnchorMod, Switch{"ManipMoveLeaderAnchorMod"})
    ZYB_DRW_ATTRIBUTE(ManipMoveLeaderCre, Switch{"ManipMoveLeaderCre"})
    ZYB_DRW_ATTRIBUTE(ManipMoveLeaderMod, Switch{"ManipMoveLeaderMod"})
    ZYB_DRW_ATTRIBUTE(ManipMovableDatumCre, Switch{"ManipMovableDatumCre"})
    ZYB_DRW_ATTRIBUTE(ManipMovableDatumMod, Switch{"ManipMovableDatumMod"})
};
