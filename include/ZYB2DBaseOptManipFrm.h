/*
 * Lays out and fills a page of handle options for a derived class that knows the storage. `Build`
 * makes the controls, in a fuller or a shorter form depending on its argument, and `Initialize`
 * then shows the values in them, so it comes second. Most settings are switches in pairs, one
 * ending in `Cre` and one in `Mod`, which are held separately for the same handle.
 */
#pragma once

#include "ZYBDrwSetting.h"

/// The manipulator options: size, snapping, and which handles dimensions and annotations get. A derived page says where
/// they are stored.
class ZYB_EXPORT ZYB2DBaseOptManipFrm : public ZYBDlgFrame
{
public:
    ~ZYB2DBaseOptManipFrm() override;

    /// Without dimensions, their handles and that of movable datums are left out.
    void Build(unsigned char withDimensions);
    /// Reads every value and shows it.
    void Initialize();

protected:
    // Protected, so the page exists only as the base of a derived one. What varies here is passed
    // to `Build` as an argument, so no hook has to be overridden for it.
    ZYB2DBaseOptManipFrm(ZYBDialog* parent, ZYBString const& name);

    // The settings below are declared whatever `Build` is told. Leaving a handle's controls out of
    // the page does not remove its setting or accessors.
    ZYB_DRW_PAGE(ZYB2DBaseOptManipFrm)

    ZYB_DRW_SETTING(ManipRefSize, double)
    ZYB_DRW_SETTING(ManipZoom, unsigned char)
    ZYB_DRW_SETTING(RotationSnapAngle, double)
    ZYB_DRW_SETTING(RotationAutoSnap, unsigned char)
    ZYB_DRW_SETTING(SnapOnDirection, unsigned char)
    ZYB_DRW_SETTING(DimORunCre, unsigned char)
    ZYB_DRW_SETTING(DimORunMod, unsigned char)
    ZYB_DRW_SETTING(DimBlankCre, unsigned char)
    ZYB_DRW_SETTING(DimBlankMod, unsigned char)
    ZYB_DRW_SETTING(DimBeforeCre, unsigned char)
    ZYB_DRW_SETTING(DimBeforeMod, unsigned char)
    ZYB_DRW_SETTING(DimAfterCre, unsigned char)
    ZYB_DRW_SETTING(DimAfterMod, unsigned char)
    ZYB_DRW_SETTING(DimMoveValueCre, unsigned char)
    ZYB_DRW_SETTING(DimMoveValueMod, unsigned char)
    ZYB_DRW_SETTING(DimMoveDimLineCre, unsigned char)
    ZYB_DRW_SETTING(DimMoveDimLineMod, unsigned char)
    ZYB_DRW_SETTING(DimMove2dPartCre, unsigned char)
    ZYB_DRW_SETTING(DimMove2dPartMod, unsigned char)
    ZYB_DRW_SETTING(DimMoveLeaderCre, unsigned char)
    ZYB_DRW_SETTING(DimMoveLeaderMod, unsigned char)
    ZYB_DRW_SETTING(ManipTranslationAnnotCre, unsigned char)
    ZYB_DRW_SETTING(ManipTranslationAnnotMod, unsigned char)
    ZYB_DRW_SETTING(ManipResizeAnnotCre, unsigned char)
    ZYB_DRW_SETTING(ManipResizeAnnotMod, unsigned char)
    ZYB_DRW_SETTING(ManipMoveValueAnnotCre, unsigned char)
    ZYB_DRW_SETTING(ManipMoveValueAnnotMod, unsigned char)
    ZYB_DRW_SETTING(ManipTranslationLeaderCre, unsigned char)
    ZYB_DRW_SETTING(ManipTranslationLeaderMod, unsigned char)
    ZYB_DRW_SETTING(ManipMoveLeaderAnchorCre, unsigned char)
    ZYB_DRW_SETTING(ManipMoveLeaderAnchorMod, unsigned char)
    ZYB_DRW_SETTING(ManipMoveLeaderCre, unsigned char)
    ZYB_DRW_SETTING(ManipMoveLeaderMod, unsigned char)
    ZYB_DRW_SETTING(ManipMovableDatumCre, unsigned char)
    ZYB_DRW_SETTING(ManipMovableDatumMod, unsigned char)

private:
    // Belongs to the full form only: `Build(0)` leaves these handles out.
    void BuildDimensionHandles(drafting::Grid block);
    // Needed in both forms of the page. With `withDatum` false, as `Build(0)` requires, the
    // annotation handles remain and only the movable datum is missing.
    void BuildAnnotationHandles(drafting::Grid block, bool withDatum);
};
