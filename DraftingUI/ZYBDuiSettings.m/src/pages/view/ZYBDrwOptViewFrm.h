/*
 * Ties the options for generated views to their stored settings and declares the steps that build
 * and refresh the page. Each setting pairs a member with a kind and a storage key, and the
 * controls of the page and its sub-dialogs are bound to these members. The key often differs from
 * the member, as with `Project3DPts` and "DrwProject3DPts", so a search for a setting needs both
 * names. `Build` comes first, then `Initialize`.
 */
#pragma once

#include "form/Attributes.h"

/// The view page: how views are generated from the 3D model, and what they show.
class ZYBDrwOptViewFrm : public ZYBDlgFrame
{
public:
    // Creates only the form; the controls are added by `Build`.
    ZYBDrwOptViewFrm(ZYBDialog* parent, ZYBString const& name);
    ~ZYBDrwOptViewFrm() override;

    // Has to run before `Initialize`, which shows the values in the controls that are created
    // here.
    void Build();
    /// Reads every value and shows it.
    void Initialize();

    ZYB_DRW_PAGE(ZYBDrwOptViewFrm)

    ZYB_DRW_STORED_SETTING(GenAxisCreate, Switch{"GenAxisCreate"})
    ZYB_DRW_STORED_SETTING(GenCenterCreate, Switch{"GenCenterCreate"})
    ZYB_DRW_STORED_SETTING(GenThreadCreate, Switch{"GenThreadCreate"})
    ZYB_DRW_STORED_SETTING(GenHiddenLines, Switch{"GenHiddenLines"})
    ZYB_DRW_STORED_SETTING(GenFilCreate, Switch{"GenFilCreate"})
    ZYB_DRW_STORED_SETTING(Gen3DColors, Switch{"Gen3DColors"})
    ZYB_DRW_STORED_SETTING(GenWireFrame, Switch{"GenWireFrame"})
    ZYB_DRW_STORED_SETTING(Project3DPts, Switch{"DrwProject3DPts"})
    ZYB_DRW_STORED_SETTING(GenApplyUncut, Switch{"GenApplyUncut"})
    ZYB_DRW_STORED_SETTING(GenerationForBox, Switch{"DrwGenerationForBox"})
    ZYB_DRW_STORED_SETTING(ExactPreview, Switch{"DrwExactPreview"})
    ZYB_DRW_STORED_SETTING(OcclusionCulling, Switch{"DrwOcclusionCulling"})
    ZYB_DRW_STORED_SETTING(SelBodyInAss, Switch{"ZYBDrwSelBodyInAss"})
    ZYB_DRW_STORED_SETTING(DimClipNoShow, Switch{"ZYBDrwDimClipNoShow"})
    ZYB_DRW_STORED_SETTING(WOPAnnotLay, Switch{"ZYBDrwWOPAnnotLay"})
    ZYB_DRW_STORED_SETTING(GeomOf2DLView, Switch{"ZYBDrwGeomOf2DLView"})
    ZYB_DRW_STORED_SETTING(GenerationModeVal, Integer{"DrwGenerationModeVal"})
    ZYB_DRW_STORED_SETTING(GenerationForBoxTol, Real{"DrwGenerationForBoxTol"})
    ZYB_DRW_STORED_SETTING(GenFilConfigure, Integer{"DrwGenFilConfigure"})
    ZYB_DRW_STORED_SETTING(GenWireFrameMod, Integer{"GenWireFrameMod"})
    ZYB_DRW_STORED_SETTING(Project3DSymbol, Integer{"DrwProject3DSymbol"})
    ZYB_DRW_STORED_SETTING(SectionLinetype, Unsigned{"SectionLinetype"})
    ZYB_DRW_STORED_SETTING(DetailLinetype, Unsigned{"DetailLinetype"})
    ZYB_DRW_STORED_SETTING(BrokenLinetype, Unsigned{"BrokenLinetype"})
    ZYB_DRW_STORED_SETTING(BreakoutLinetype, Unsigned{"BreakoutLinetype"})
    ZYB_DRW_STORED_SETTING(SkinLinetype, Unsigned{"SkinLinetype"})
    ZYB_DRW_STORED_SETTING(SectionThickness, Unsigned{"DrwSectionThickness"})
    ZYB_DRW_STORED_SETTING(DetailThickness, Unsigned{"DrwDetailThickness"})
    ZYB_DRW_STORED_SETTING(BrokenThickness, Unsigned{"DrwBrokenThickness"})
    ZYB_DRW_STORED_SETTING(BreakoutThickness, Unsigned{"DrwBreakoutThickness"})
    ZYB_DRW_STORED_SETTING(SkinThickness, Unsigned{"DrwSkinThickness"})
    ZYB_DRW_STORED_SETTING(RasterMod, Integer{"ZYBDrwRasterMod"})
    ZYB_DRW_STORED_SETTING(LODVisuMod, Integer{"ZYBDrwLODVisuMod"})
    ZYB_DRW_STORED_SETTING(DefVisuPicture, Integer{"DrwDefVisuPicture"})
    ZYB_DRW_STORED_SETTING(LODPrintMod, Integer{"ZYBDrwLODPrintMod"})
    ZYB_DRW_STORED_SETTING(DefPrintPicture, Integer{"DrwDefPrintPicture"})
    ZYB_DRW_STORED_SETTING(HRVLOD, Integer{"ZYBDrwHRVLOD"})
    ZYB_DRW_STORED_SETTING(GMECreation, Switch{"DrwGMECreation"})
    ZYB_DRW_STORED_SETTING(GenerateRedCross, Switch{"DrwGenerateRedCross"})
    ZYB_DRW_STORED_SETTING(SyncUpdate, Switch{"DrwSyncUpdate"})
    ZYB_DRW_STORED_SETTING(ViewUpdateStatusData, Integer{"ViewUpdateStatusData"})

private:
    /// The values of `GenerationModeVal`.
    enum Mode { Exact = 0, Tessellated = 1, Raster = 2, Approximate = 3 };

    // Compares with the current value of the setting, so the answer follows the combo box. A
    // number outside 0..3 matches no mode; `UpdateSensitivity` then treats it like tessellated,
    // and `OpenModeOptions` opens nothing.
    bool InMode(Mode mode) const { return GenerationModeVal.Value() == mode; }

    void BuildElements(drafting::Grid block);
    void BuildGeneration(drafting::Grid block);
    // Expects loaded values. Ends with `UpdateSensitivity`, which may overrule the button states
    // set before it.
    void UpdateWidgets();
    // Also called by the mode combo box, since a new mode changes which controls make sense.
    void UpdateSensitivity();

    // The sub-dialogs, in ZYBDrwOptViewFrmDialogs.cpp.
    void OpenModeOptions();
    // The `BuildDlg` methods are handed to the form as member pointers, together with a dialog
    // name, and fill the grid they are given. They therefore share one signature.
    void BuildDlgGenFillet(drafting::Grid dialog);
    void BuildDlgGenWireFrame(drafting::Grid dialog);
    void BuildDlgGen3DPoints(drafting::Grid dialog);
    void BuildDlgLineType(drafting::Grid dialog);
    void BuildDlgGenModApproximate(drafting::Grid dialog);
    void BuildDlgGenModRaster(drafting::Grid dialog);

    // `UpdateSensitivity` reads "DrwPreventGVS" through this to learn whether generative styles
    // are allowed. That value is looked up at each call and is not one of the settings declared
    // above.
    ZYBSysSettingRepository* _repository = drafting::OpenRepository();
};
