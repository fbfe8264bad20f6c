// Every control against its keys: what an edit stores, what a lock prevents and what Reset restores.

#include "plugin/Fixture.h"

namespace {

/// An input to a control and what it stores. The first key is the one whose lock governs the control.
struct Edit {
    using Values = std::vector<std::pair<QString, QJsonValue>>;

    /// A check button flips its key.
    Edit(char const* name, char const* key) : control(name), stored{{key, {}}} {}
    // Takes the text to type or the entry to pick, and the values that must then be stored.
    // Picking "Inches" in cmbPaperLengthUnit, for instance, has to store 5 under
    // DrwPaperLengthUnit. Radio buttons use this form too, with an empty text, because choosing
    // one stores a fixed value instead of flipping the present one.
    Edit(char const* name, char const* text, Values values) : control(name), input(text), stored(std::move(values)) {}

    // The constructor for check buttons leaves the value null, and that null is what marks a flip.
    // The list needs at least one pair, or front() is undefined. Once a test has filled in the
    // expected value the answer becomes false, so ask before doing that.
    bool IsFlip() const { return stored.front().second.isNull(); }

    // The name under which Enter, Shown and IsEnabled look the control up. It may occur more than
    // once in a sheet: combViewMod is edited first to store 3 and then to store 2, each time in a
    // new window.
    QString control;
    // Empty for check buttons and radio buttons, which need no text or entry.
    QString input;
    // The first pair has a special role, because the lock test locks its key and expects the
    // control to be disabled. _radioDimSnapOnGrid stores DimSnapValue and DimSnapOnGrid, and is
    // tested against a lock on DimSnapValue. The list has to be complete, since a key stored
    // beyond those listed fails the test.
    Values stored;
};

// For colours kept as three whole numbers from 0 to 255. The stem "CstColor" gives CstColorR,
// CstColorG and CstColorB, and the lock belongs to the first of them. Other entries keep the same
// orange differently: packed into one number as 0xFF8000, or as the fractions 1, 128/255 and 0.
// Those have to spell out their values.
Edit Orange(char const* name, QString const& stem)
{
    return {name, "Orange", {{stem + "R", 255}, {stem + "G", 128}, {stem + "B", 0}}};
}

/// A page, or the sub-dialog that a button of it opens in a view generation mode.
struct Sheet {
    // The title exactly as the window shows it, spaces included, because the reset test compares
    // it with the title of each page it visits.
    QString page;
    // Empty when the controls are on the page itself.
    QString button;
    // Stored as DrwGenerationModeVal before the window opens. It matters for pushRasterOptions,
    // whose dialog offers resolution and raster controls in mode 2 but spinHRVLOD in mode 3. The
    // two cases are therefore separate sheets with the same page and button.
    int mode;
    // Each edit is tried on its own from the same starting values, so their order carries no
    // meaning. In the lock test, though, all of them are looked up in one window, so every control
    // listed must be present at the same time.
    std::vector<Edit> edits;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Sheet.
// Failure messages then name the page and button instead of dumping the bytes of the structure.
void PrintTo(Sheet const& sheet, std::ostream* out)
{
    *out << (sheet.page + " " + sheet.button).toStdString();
}

// clang-format off
std::vector<Sheet> const sheets{
    {"General", "", 0, {
        {"checkRuler", "Ruler"},
        {"checkGrid", "Drw_settings_GridDisplay"},
        {"checkSnap", "Drw_settings_GridSnapPt"},
        {"checkAllowDistortions", "Drw_settings_AllowDistortions"},
        {"checkGraduatedColor", "GraduatedColor"},
        {"checkGraduatedColorDD", "GraduatedColorDitto"},
        {"_checkTreeParameters", "TreeParameters"},
        {"_checkTreeFormulas", "TreeFormulas"},
        {"checkViewReferential", "ViewReferential"},
        {"checkViewRefZoom", "ViewRefZoom"},
        {"chkHideStartWkb", "HideWhenStartWkb"},
        {"checkFeatUnderView", "DrwFeatUnderView"},
        {"editorGridSpacing", "20", {{"Drw_settings_GridPrimarySpacing", 20}}},
        {"editorGridSpacingV", "12.5", {{"Drw_settings_GridVPrimarySpacing", 12.5}}},
        {"editorGridGraduation", "7", {{"Drw_settings_GridSecondaryStep", 7}}},
        {"editorGridGraduationV", "8", {{"Drw_settings_GridVSecondaryStep", 8}}},
        {"spinnerViewAxisSize", "45", {{"ViewAxisSize", 45}}},
        {"cmbPaperLengthUnit", "Inches", {{"DrwPaperLengthUnit", 5}}},
        {"comboBackgroundColor", "Orange", {{"BackgroundColorRed", 1}, {"BackgroundColorGreen", 128 / 255.0F}, {"BackgroundColorBlue", 0}}},
        {"comboBackgroundColorDD", "Orange", {{"BackgroundColorRedDitto", 1}, {"BackgroundColorGreenDitto", 128 / 255.0F}, {"BackgroundColorBlueDitto", 0}}},
    }},
    {"Layout", "", 0, {
        {"checkViewName", "ViewName"},
        {"checkViewScale", "ViewScale"},
        {"checkViewFrame", "ViewFrame"},
        {"checkGenPropa", "GenPropagation"},
        {"checkViewOrient", "ViewOrientation"},
        {"checkStrictPos", "ZYBDrwStrictPositioning"},
        {"backgroundInSheetCBtn", "BackgroundViewToCopy"},
        {"checkIndepSize", "DrwCalloutSize"},
        {"diskSheetRBtn", "", {{"SourceSheetType", 2}}},
        {"FrameAndTitleBlockPath", "/a;/b", {{"DrwFrameAndTitleBlockPath", "/a;/b"}}},
    }},
    {"View", "", 0, {
        {"_checkGenAxis", "GenAxisCreate"},
        {"_checkGenCenter", "GenCenterCreate"},
        {"_checkGenThread", "GenThreadCreate"},
        {"_checkGenHiddenLines", "GenHiddenLines"},
        {"_checkGenFil", "GenFilCreate"},
        {"_checkGen3DColors", "Gen3DColors"},
        {"checkGenWireFrame", "GenWireFrame"},
        {"checkProject3DPts", "DrwProject3DPts"},
        {"checkGenApplyUncut", "GenApplyUncut"},
        {"checkGenBox", "DrwGenerationForBox"},
        {"chkExactPreview", "DrwExactPreview"},
        {"chkOcclusionCulling", "DrwOcclusionCulling"},
        {"chkSelBodyInAss", "ZYBDrwSelBodyInAss"},
        {"chkDimClipNoShow", "ZYBDrwDimClipNoShow"},
        {"chkWOPAnnotLay", "ZYBDrwWOPAnnotLay"},
        {"chkGeomOf2DLView", "ZYBDrwGeomOf2DLView"},
        {"chkGMECreation", "DrwGMECreation"},
        {"chkGenRedCross", "DrwGenerateRedCross"},
        {"chkSyncUpdate", "DrwSyncUpdate"},
        {"combViewMod", "Approximate", {{"DrwGenerationModeVal", 3}}},
        {"combViewMod", "Raster picture", {{"DrwGenerationModeVal", 2}}},
        {"spinGenBox", "4", {{"DrwGenerationForBoxTol", 4}}},
        {"_radioViewUpdateStatusDataDesign", "", {{"ViewUpdateStatusData", 0}}},
    }},
    {"View", "linetypePushButton", 0, {
        {"comboSectionLinetype", "Dotted", {{"SectionLinetype", 2}}},
        {"comboDetailLinetype", "Dotted", {{"DetailLinetype", 2}}},
        {"comboBrokenLinetype", "Dotted", {{"BrokenLinetype", 2}}},
        {"comboBreakoutLinetype", "Dotted", {{"BreakoutLinetype", 2}}},
        {"comboSkinLinetype", "Dotted", {{"SkinLinetype", 2}}},
        {"comboSectionThickness", "0.7 mm", {{"DrwSectionThickness", 5}}},
        {"comboDetailThickness", "0.7 mm", {{"DrwDetailThickness", 5}}},
        {"comboBrokenThickness", "0.7 mm", {{"DrwBrokenThickness", 5}}},
        {"comboBreakoutThickness", "0.7 mm", {{"DrwBreakoutThickness", 5}}},
        {"comboSkinThickness", "0.7 mm", {{"DrwSkinThickness", 5}}},
        {"comboSkinLinetype", "Break line", {{"SkinLinetype", 0}}},
    }},
    {"View", "pushGenFil", 0, {
        {"radioSymbo", "", {{"DrwGenFilConfigure", 2}}},
        {"radioOrigEd", "", {{"DrwGenFilConfigure", 3}}},
        {"radioProjEd", "", {{"DrwGenFilConfigure", 4}}},
    }},
    {"View", "pushGenWireFrameMod", 0, {
        {"radioVisible", "", {{"GenWireFrameMod", 2}}},
    }},
    {"View", "project3DPtsPushButton", 0, {
        {"radioSymbolInherit", "", {{"DrwProject3DSymbol", 0}}},
        {"comboSymbol", "Circle", {{"DrwProject3DSymbol", 3}}},
    }},
    {"View", "pushRasterOptions", 2, {
        {"combRasterMod", "Flat colour", {{"ZYBDrwRasterMod", 3}}},
        {"combLODVisu", "High", {{"ZYBDrwLODVisuMod", 2}}},
        {"combLODPrint", "Low", {{"ZYBDrwLODPrintMod", 0}}},
        {"spinLODVisu", "150", {{"DrwDefVisuPicture", 150}}},
        {"spinLODPrint", "1200", {{"DrwDefPrintPicture", 1200}}},
    }},
    {"View", "pushRasterOptions", 3, {
        {"spinHRVLOD", "12", {{"ZYBDrwHRVLOD", 12}}},
    }},
    {"Generation", "", 0, {
        {"checkGenDim", "GenDim"},
        {"checkGenDimFilter", "GenDimFilter"},
        {"checkGenDimAutoPos", "GenDimAutoPos"},
        {"checkGenDimAutoTrans", "GenDimAutoTrans"},
        {"checkGenDimAnal", "GenDimAnal"},
        {"checkGenDimFromPart", "DrwGenDimFromPart"},
        {"checkGenBalloonByInstance", "GenBalloonByInstance"},
        {"spinnerGenDimSemiAuto", "300", {{"GenDimSemiAutoTimeOut", 300}}},
    }},
    {"Geometry", "", 0, {
        {"checkCenter", "Drw_settings_CreateCenter"},
        {"checkGeomDrag", "Drw_settings_DragElts"},
        {"chkShowHV", "Drw_settings_ShowPosition"},
        {"chkEndPtsDuplGenGeom", "DrwEndPtsDuplGenGeom"},
        {"checkCstCreation", "CstCreation"},
        {"checkCstVisu", "CstVisu"},
        {"checkVisualizationDiag", "Drw_settings_DiagElts"},
        {"editorCstRefSize", "5", {{"CstRefSize", 5}}},
        Orange("comboCstColor", "CstColor"),
    }},
    {"Geometry", "dragOptionPushButton", 0, {
        {"checkDragWithEndPts", "Drw_settings_DragWithEndPts"},
        {"radioDragModeStd", "", {{"Drw_settings_DragModeR14", 0}}},
        {"radioDragModeRel", "", {{"Drw_settings_DragModeR14", 2}}},
    }},
    {"Geometry", "smartPickPushButton", 0, {
        {"checkSmartPickCoincid", "Drw_settings_CpltPosSupport"},
        {"checkSmartPickAlign", "Drw_settings_CpltPosHorVertTo"},
        {"checkSmartPickParaPerpenTang", "Drw_settings_CpltDirParPerpTan"},
        {"checkSmartPickHoriVerti", "Drw_settings_CpltDirHorVert"},
    }},
    {"Geometry", "cstTypesPushButton", 0, {
        {"checkCstVisuHori", "CstVisuHori"},
        {"checkCstVisuVerti", "CstVisuVerti"},
        {"checkCstVisuPara", "CstVisuPara"},
        {"checkCstVisuPerpen", "CstVisuPerpen"},
        {"checkCstVisuConcen", "CstVisuConcen"},
        {"checkCstVisuCoinci", "CstVisuCoinci"},
        {"checkCstVisuTangen", "CstVisuTangen"},
        {"checkCstVisuSym", "CstVisuSym"},
    }},
    {"Geometry", "diagColorsPushButton", 0, {
        {"OverConsElts", "Orange", {{"Drw_settings_ColorDiagOverDefinedElts", 0xFF8000}}},
        {"InconsElts", "Orange", {{"Drw_settings_ColorDiagNotConsistentElts", 0xFF8000}}},
        {"NotChanElts", "Orange", {{"Drw_settings_ColorDiagNotChangedElts", 0xFF8000}}},
        {"IsoConsElts", "Orange", {{"Drw_settings_ColorDiagWellDefinedElts", 0xFF8000}}},
    }},
    {"Geometry", "otherColorsPushButton", 0, {
        {"ConstElts", "Orange", {{"Drw_settings_ColorConstructElts", 0xFF8000}}},
        {"SmartPick", "Orange", {{"Drw_settings_ColorSmartPick", 0xFF8000}}},
    }},
    {"Dimension", "", 0, {
        {"checkDimSketch", "DimSketch"},
        {"checkDimLinePosRelative", "DimLinePosRelative"},
        {"editorDimLinePosValue", "-30", {{"DimLinePosValue", -30}}},
        {"checkDimDriveAuto", "DimDrivingAuto"},
        {"chkDetectChamfer", "DimDetectChamfer"},
        {"_checkDimSnap", "DimSnap"},
        {"_checkDimMoveSubPart", "DimMoveSubPart"},
        {"_editorLineUpBaseOffsetLength", "-30", {{"LineUpBaseOffsetLength", -30}}},
        {"_editorLineUpBaseOffsetAngle", "-30", {{"LineUpBaseOffsetAngle", -30}}},
        {"_editorLineUpOffsetLength", "-30", {{"LineUpOffsetLength", -30}}},
        {"_editorLineUpOffsetAngle", "-30", {{"LineUpOffsetAngle", -30}}},
        {"checkLineUpStackVal", "DrwLineUpStackVal"},
        {"checkLineUpCumulVal", "DrwLineUpCumulVal"},
        {"checkLineUpAutoFunnel", "DrwLineUpAutoFunnel"},
        {"_checkDesignMode", "DimDesignMode"},
        {"_radioDimCircleEdge", "", {{"DimCircle", 1}}},
    }},
    {"Dimension", "pushAssoc3D", 0, {
        {"chkAssocDimOnApproximate", "ZYBDrwAssocDimOnApproximate"},
        {"_radioDimForce2DAlways", "", {{"DimForce2D", 2}}},
        {"_radioDimForce2DNever", "", {{"DimForce2D", 0}}},
    }},
    {"Dimension", "diagColorsPushButton", 0, {
        {"chkDimNotUpToDate", "DimNotUpToDate"},
        Orange("cmbDimNotUpToDate", "DimNotUpToDate"),
        {"chkDimNonAssoc", "DimNonAssociative"},
        Orange("cmbDimNonAssoc", "DimNonAssociative"),
        {"chkDimIsolated", "ZYBDrwIsolatedDim"},
        Orange("cmbDimIsolated", "ZYBDrwIsolatedDim"),
        {"chkDimBroken", "DimBroken"},
        Orange("cmbDimBroken", "DimBroken"),
        {"chkDimFake", "DimFake"},
        Orange("cmbDimFake", "DimFake"),
        {"chkDimDriving", "DimDriving"},
        Orange("cmbDimDriving", "DimDriving"),
        {"chkDim3DCst", "Dim3DCst"},
        Orange("cmbDim3DCst", "Dim3DCst"),
        {"chkDimNUTD3DCst", "DimNotUpToDate3DCst"},
        Orange("cmbDimNUTD3DCst", "DimNotUpToDate3DCst"),
        {"chkDimTrue", "DimTrue"},
        Orange("cmbDimTrue", "DimTrue"),
        {"chkDimOnNonVisGeom", "DrwDimOnNonVisGeom"},
        Orange("cmbDimOnNonVisGeom", "DrwDimOnNonVisGeom"),
        {"chkDimClipped", "ZYBDrwClippedDim"},
        Orange("cmbDimClipped", "ZYBDrwClippedDim"),
        {"chkTechFeatDim", "DrwTechFeatDim"},
        Orange("cmbTechFeatDim", "DrwTechFeatDim"),
    }},
    {"Dimension", "_pushDimSnap", 0, {
        {"_radioDimSnapOnGrid", "", {{"DimSnapValue", 0}, {"DimSnapOnGrid", 1}}},
        {"_radioDimSnapBoth", "", {{"DimSnapValue", 1}, {"DimSnapOnGrid", 1}}},
    }},
    {"Manipulators", "", 0, {
        {"editorManipRefSize", "45", {{"ManipRefSize", 45}}},
        {"checkManipZoom", "ManipZoom"},
        {"spinnerRotSnapAngle", "45", {{"RotSnapAngle", 45}}},
        {"checkRotSnapAuto", "RotSnapAuto"},
        {"checkSnapOnDirection", "SnapOnDirectionSetting"},
        {"_checkDimORunCre", "ORunCre"},
        {"_checkDimORunMod", "ORunMod"},
        {"_checkDimBlankCre", "BlankingCre"},
        {"_checkDimBlankMod", "BlankingMod"},
        {"_checkDimBeforeCre", "BeforeCre"},
        {"_checkDimBeforeMod", "BeforeMod"},
        {"_checkDimAfterCre", "AfterCre"},
        {"_checkDimAfterMod", "AfterMod"},
        {"_checkDimMoveValueCre", "MoveValueCre"},
        {"_checkDimMoveValueMod", "MoveValueMod"},
        {"_checkDimMoveDimLineCre", "MoveDimLineCre"},
        {"_checkDimMoveDimLineMod", "MoveDimLineMod"},
        {"_checkDimMove2dPartCre", "Move2dPartCre"},
        {"_checkDimMove2dPartMod", "Move2dPartMod"},
        {"_checkDimMoveLeaderCre", "MoveLeaderCre"},
        {"_checkDimMoveLeaderMod", "MoveLeaderMod"},
        {"_checkManipTranslationAnnotCre", "ManipTranslationAnnotCre"},
        {"_checkManipTranslationAnnotMod", "ManipTranslationAnnotMod"},
        {"_checkManipResizeAnnotCre", "ManipResizeAnnotCre"},
        {"_checkManipResizeAnnotMod", "ManipResizeAnnotMod"},
        {"_checkManipMoveValueAnnotCre", "ManipMoveValueAnnotCre"},
        {"_checkManipMoveValueAnnotMod", "ManipMoveValueAnnotMod"},
        {"_checkManipTranslationLeaderCre", "ManipTranslationLeaderCre"},
        {"_checkManipTranslationLeaderMod", "ManipTranslationLeaderMod"},
        {"_checkManipMoveLeaderAnchorCre", "ManipMoveLeaderAnchorCre"},
        {"_checkManipMoveLeaderAnchorMod", "ManipMoveLeaderAnchorMod"},
        {"_checkManipMoveLeaderCre", "ManipMoveLeaderCre"},
        {"_checkManipMoveLeaderMod", "ManipMoveLeaderMod"},
        {"_checkManipMovableDatumCre", "ManipMovableDatumCre"},
        {"_checkManipMovableDatumMod", "ManipMovableDatumMod"},
    }},
    {"Annotation", "", 0, {
        {"TextSnappingOn", "DrwTextSnappingOn"},
        {"TextLeadSnappingOn", "DrwTextLeadSnappingOn"},
        {"GDTSnappingOn", "DrwGDTSnappingOn"},
        {"AnnotActivSnap", "DrwAnnotActivSnap"},
        {"DittoInvViewScale", "DrwDittoInvViewScale"},
        {"DittoDrag", "ZYBDrwPreventDittoDrag"},
        {"DittoScale", "ZYBDrwPreventDittoScale"},
        {"chkBalAssoc", "DrwBalloonAssoc"},
        {"chkTableResize", "ZYBDrwResizeTableEdition"},
        {"chkTableAutoSplit", "ZYBDrwTableAutoSplit"},
        {"chkAskForDelSupport", "ZYBDrwAFAskForDelSupport"},
        {"checkTextRigidPosLink", "DrwTextRigidPosLink"},
        {"checkTableRigidPosLink", "DrwTableRigidPosLink"},
        {"checkGDTRigidPosLink", "DrwGDTRigidPosLink"},
        {"checkTextOnAttachmentPtsOnly", "DrwTextOnAttachmentPtsOnly"},
        {"combBalAssocMod", "Part number", {{"DrwBalloonAssocMod", 2}}},
        {"radOptimImport", "", {{"ZYBDrwAFOptimizationMode", 1}}},
    }},
    {"Annotation", "pushAnnotActiveSnap", 0, {
        {"radioAnnotSnapOnGrid", "", {{"DrwAnnotSnapMod", 0}}},
        {"radioAnnotSnapOnOrient", "", {{"DrwAnnotSnapMod", 1}}},
    }},
    {"Legacy interoperability", "", 0, {
        {"_checkCenterEndPoints", "ImportCenterEndPoints"},
        {"checkConvertDimensionAsGraphic", "ConvertDimensionAsGraphic"},
        {"chkExplodeDitto", "ExplodeDitto"},
        {"chkExplodeSymbolo", "DrwExplodeSymbolo"},
        {"checkBlinkRed", "DrwBlinkRed"},
        {"chkAllDetailOneSheet", "DrwAllDetailOneSheet"},
        {"chkConvertBalloonAsGraphic", "ConvertBalloonAsGraphic"},
        {"chkConvertOtherAnnotAsGraphic", "ConvertOtherAnnotAsGraphic"},
        {"spnPlix_LimitThickBold", "0.5", {{"Plix_LimitThickBold", 0.5}}},
    }},
    {"Administration", "", 0, {
        {"checkOnlyFileNewFrom", "DrwOnlyFileNewFrom"},
        {"checkSwitchStandard", "DrwLockSwitchStandard"},
        {"checkUpdateStandard", "DrwLockUpdateStandard"},
        {"checkBackgroundView", "DrwLockBackgroundView"},
        {"chkPrevViewGeomUpgrade", "PreventViewGeomUpgrade"},
        {"chkStyleCreation", "DrwStyleCreation"},
        {"checkOnlyUserDefault", "DrwOnlyUserDefault"},
        {"checkAllowUserDefault", "DrwAllowUserDefault"},
        {"chkReset", "DrwButtonReset"},
        {"chkPreventGVS", "DrwPreventGVS"},
        {"checkDimDriving3D", "DrwLockDimDriving3D"},
        {"chkPrevTrueDim", "PreventTrueDimension"},
        {"checkSheetNamesUnicity", "SheetNameUnicitySetting"},
        {"checkViewNamesUnicity", "ViewNameUnicitySetting"},
        {"chkDistinguishCodeInUnicity", "DistinguishCodeInUnicitySetting"},
        {"chkDistinguishCaseInUnicity", "DistinguishCaseInUnicitySetting"},
        {"radSheetStyle", "", {{"ZYBDrwSheetFromStyle", 1}}},
        {"radViewNameUnicityInLayout", "", {{"ViewNameUnicityScopeSetting", 1}}},
    }},
    {"Administration", "pushPropTbBehavior", 0, {
        {"cmbDrwTbFontName", "Not applied", {{"ZYBDrwTbFontNameSetting", 3}}},
        {"cmbDrwTbFontSize", "Not applied", {{"ZYBDrwTbFontSizeSetting", 3}}},
        {"cmbDrwTbBold", "Not applied", {{"ZYBDrwTbBoldSetting", 3}}},
        {"cmbDrwTbItalic", "Not applied", {{"ZYBDrwTbItalicSetting", 3}}},
        {"cmbDrwTbUnderOverLine", "Not applied", {{"ZYBDrwTbUnderOverLineSetting", 3}}},
        {"cmbDrwTbStrikeThrough", "Not applied", {{"ZYBDrwTbStrikeThroughSetting", 3}}},
        {"cmbDrwTbJustification", "Not applied", {{"ZYBDrwTbJustificationSetting", 3}}},
        {"cmbDrwTbAnchorPoint", "Not applied", {{"ZYBDrwTbAnchorPointSetting", 3}}},
        {"cmbDrwTbFrame", "Not applied", {{"ZYBDrwTbFrameSetting", 3}}},
        {"cmbDrwTbSymbol", "Not applied", {{"ZYBDrwTbSymbolSetting", 3}}},
        {"cmbDrwTbDimensionLine", "Not applied", {{"ZYBDrwTbDimensionLineSetting", 3}}},
        {"cmbDrwTbTolerances", "Not applied", {{"ZYBDrwTbTolerancesSetting", 3}}},
        {"cmbDrwTbNumDispDesc", "Not applied", {{"ZYBDrwTbNumDispDescSetting", 3}}},
        {"cmbDrwTbPrecision", "Not applied", {{"ZYBDrwTbPrecisionSetting", 3}}},
        {"cmbDrwTbColor", "Not applied", {{"ZYBDrwTbColorSetting", 3}}},
        {"cmbDrwTbThickness", "Not applied", {{"ZYBDrwTbThicknessSetting", 3}}},
        {"cmbDrwTbLineType", "Not applied", {{"ZYBDrwTbLineTypeSetting", 3}}},
        {"cmbDrwTbPointType", "Not applied", {{"ZYBDrwTbPointTypeSetting", 3}}},
        {"cmbDrwTbPattern", "Not applied", {{"ZYBDrwTbPatternSetting", 3}}},
    }},
};
// clang-format on

/// The options window at a sheet, under administrator's values that enable every control.
struct OpenSheet : Options {
    // The values given to Locks are a starting point, not locks: only keys listed in locks are
    // held. Many controls depend on another setting, such as the raster resolutions on
    // ZYBDrwLODVisuMod being 3, and would be disabled without these values. A new entry in the
    // table whose control depends on a further setting needs that setting added here. Values in
    // user take precedence, which is how a saved edit shows up when the window is opened again.
    explicit OpenSheet(Sheet const& sheet, QStringList const& locks = {}, QJsonObject const& user = {})
        : Options(sheet.page, user,
                  Locks(locks, {{"DrwGenerationModeVal", sheet.mode},
                                {"Drw_settings_AllowDistortions", 1},
                                {"GenWireFrame", 1},
                                {"DrwProject3DPts", 1},
                                {"DrwGenerationForBox", 1},
                                {"ZYBDrwLODVisuMod", 3},
                                {"ZYBDrwLODPrintMod", 3},
                                {"DimSketch", 0},
                                {"DrwDimOnNonVisGeom", 1},
                                {"ViewNameUnicitySetting", 1}}))
    {
        // The base class has already opened the window at the page, so the button can be found.
        // The values passed to it above are in force by now, and they also enable the buttons that
        // depend on a setting.
        if (!sheet.button.isEmpty())
            Click(sheet.button);
    }

    // Lets a test treat pages and sub-dialogs alike, and has to come before the buttons of the
    // options window itself are used.
    void CloseSubDialog() const
    {
        // A sheet without a button has no visible dialog. Pressing Close there would be aimed at
        // the options window, so the check is needed.
        if (!VisibleIn<QDialog>(window).isEmpty())
            Press(Button::Close);
    }
};

// Compares in both directions: the size catches keys that should not have been stored, and the
// loop catches missing keys and wrong values.
void ExpectStored(QJsonObject const& changes, Edit::Values const& expected)
{
    // std::ssize gives a signed count to match the signed size() of QJsonObject, which avoids a
    // comparison between signed and unsigned. The full object is printed on failure, because the
    // size alone would not tell which key is surplus.
    EXPECT_EQ(changes.size(), std::ssize(expected)) << testing::PrintToString(changes);
    // Text must match exactly, numbers within 1e-12. That is strict enough to tell float from
    // double: 128 / 255.0F is off from the double quotient by about 3e-8, so the background
    // colours have to be stored with float precision. A missing key reads as -1, a value that no
    // entry in the table expects, so it cannot pass for a stored 0.
    for (auto const& [key, value] : expected) {
        if (value.isString())
            EXPECT_EQ(changes[key], value);
        else
            EXPECT_NEAR(changes[key].toDouble(-1), value.toDouble(), 1e-12) << key.toStdString();
    }
}

using Bindings = testing::TestWithParam<Sheet>;

// Goes through the full cycle for each edit: open, change one control, save, compare the stored
// keys, then open again with just those changes. The last step catches a page that writes a key
// correctly but reads it back differently.
TEST_P(Bindings, AnEditStoresExactlyItsKeysAndShowsAtTheNextStart)
{
    // A copy, because the loop fills in the value of a flip and may add a key, while the parameter
    // is const and shared with the other tests.
    for (Edit edit : GetParam().edits) {
        // Names the control in each failure below, as one test covers all the edits of its sheet.
        SCOPED_TRACE(edit.control.toStdString());
        // Declared outside the block so that it outlives the window. The first session has to be
        // over before the second one opens.
        QJsonObject changes;
        QString shown;
        {
            // A new window for every edit, so that nothing changed by the previous one can appear
            // among the saved keys.
            OpenSheet options(GetParam());
            // The binding is a reference, so assigning to value below writes the expected result
            // into this copy of the edit.
            if (auto& [key, value] = edit.stored.front(); edit.IsFlip()) {
                // The one check button that shows the opposite of its key: it is ticked when the
                // key is 0. Only the display is reversed; a click still flips the key.
                bool const inverted = key == "ZYBDrwTableAutoSplit";
                // Checks the initial display before anything is changed. With a key of 1, an
                // ordinary button must be on, since true != false; the inverted one must be off,
                // since true != true is false.
                EXPECT_EQ(options.Shown(edit.control) == "on", (options.Value(key) == 1) != inverted);
                // Swaps 0 and 1. It has to be worked out before Enter, which changes the value
                // being read here.
                value = 1 - options.Value(key);
            }
            // Uses the edit's empty text for check and radio buttons.
            options.Enter(edit.control, edit.input);
            // Read while the sub-dialog is still open, since the control belongs to that dialog.
            // The text is what the control made of the input and may differ from what was typed,
            // for example by a unit.
            shown = options.Shown(edit.control);
            options.CloseSubDialog();
            // Returns the user's changes as an object, which serves both as the result to compare
            // and as the starting point of the second window.
            changes = options.Save();
        }
        // OpenSheet starts with distortions allowed, so the flip always turns them off here. The
        // vertical spacing then takes over the horizontal one, 100, and is stored as a second key.
        if (edit.control == "checkAllowDistortions") // turning it off copies the horizontal spacing
            edit.stored.emplace_back("Drw_settings_GridVPrimarySpacing", 100);
        // Runs after the window is gone, when any additions to the expected keys have been made.
        ExpectStored(changes, edit.stored);
        // Nothing but the saved changes passes from the first window to this one, so equal text
        // means that the stored values are enough to restore the control.
        EXPECT_EQ(OpenSheet(GetParam(), {}, changes).Shown(edit.control), shown);
    }
}

// Tests each key of the sheet in turn and checks every control each time, so that a lock bound to
// the wrong control shows up twice: once on the control it misses and once on the one it hits.
TEST_P(Bindings, ALockHoldsItsControlAlone)
{
    for (Edit const& locked : GetParam().edits) {
        // Only the first key counts. For an orange entry this is the red component, whose lock is
        // expected to hold the whole colour.
        QString const key = locked.stored.front().first;
        // Here every other control must be enabled, which is why OpenSheet supplies values that
        // switch on the settings they depend on.
        OpenSheet const options(GetParam(), {key});
        // Compares keys, not controls, because several controls may share one. A lock on
        // DrwGenFilConfigure disables radioSymbo, radioOrigEd and radioProjEd together. A check
        // button and its colour are separate, however: locking DimFake leaves cmbDimFake enabled,
        // as that one follows DimFakeR.
        for (Edit const& edit : GetParam().edits)
            EXPECT_EQ(options.IsEnabled(edit.control), edit.stored.front().first != key)
                << edit.control.toStdString() << " with a lock on " << key.toStdString();
    }
}

// Works in two steps. Reset on all the other pages must leave this page's values alone, and Reset
// on this page must then remove every one of them. A key claimed by the wrong page fails the first
// step, and a key that no page claims fails the second.
TEST_P(Bindings, ResetDropsTheEditsOfThisPageAlone)
{
    OpenSheet options(GetParam());
    // Writes to the settings directly instead of through the controls, so all keys of the sheet
    // are set at once, including those of radio buttons that exclude each other. The value is of
    // no importance, only its kind: text where text is expected, otherwise 1.0. A flip has a null
    // value and so gets a number.
    for (Edit const& edit : GetParam().edits)
        for (auto const& [key, value] : edit.stored)
            options.session.Settings().Write(key.toStdString(), value.isString() ? ZYBSettingValue("text") : 1.0);
    // A snapshot of the user's values before any Reset.
    ZYBSettingValues const edited = options.session.Settings().UserValues();
    // The pages and their Reset button are used next, so a sub-dialog must not be in the way.
    options.CloseSubDialog();

    // Reset acts on the page being shown, so the pages are visited one by one and this sheet's own
    // page is left out. For a sub-dialog that is the page with its button, since Reset there also
    // covers the dialog's keys.
    ForEachPage(options.window, [&](QString const& title, QWidget&) {
        if (title != GetParam().page)
            options.Press(Button::Reset);
    });
    // Compares all the user's values, so it would also notice a Reset that adds a key.
    EXPECT_EQ(options.session.Settings().UserValues(), edited);

    // The loop above has moved through the pages, so this one has to be brought back before Reset
    // is pressed.
    options.ShowPage(GetParam().page);
    options.Press(Button::Reset);
    // An empty object means that no user value is left, whether from the page or from its
    // sub-dialog.
    EXPECT_EQ(options.Save(), QJsonObject());
}

// Runs each of the tests above once for every sheet, so a new page or dialog only needs an entry
// in the table.
INSTANTIATE_TEST_SUITE_P(, Bindings, testing::ValuesIn(sheets), [](auto const& test) {
    Sheet const& sheet = test.param;
    // GoogleTest accepts only letters, digits and underscores here and requires unique names.
    // Taking the first word turns "Legacy interoperability" into "Legacy_0", and the mode keeps
    // "View_pushRasterOptions2" apart from "View_pushRasterOptions3".
    return (sheet.page.section(' ', 0, 0) + "_" + sheet.button).toStdString() + std::to_string(sheet.mode);
});

} // namespace
