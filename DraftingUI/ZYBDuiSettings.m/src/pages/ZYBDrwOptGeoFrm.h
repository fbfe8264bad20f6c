#pragma once

#include "form/Attributes.h"
#include "pages/ZYB2DBaseOptGeoFrm.h"

/// The geometry page, bound to the repository.
class ZYBDrwOptGeoFrm : public ZYB2DBaseOptGeoFrm
{
public:
    ZYBDrwOptGeoFrm(ZYBDialog* parent, ZYBString const& name) : ZYB2DBaseOptGeoFrm(parent, name) {}

private:
    ZYBSysSettingRepository* _repository = drafting::OpenRepository();

    ZYB_DRW_ATTRIBUTE(CreateCenter, Switch{"Drw_settings_CreateCenter"})
    ZYB_DRW_ATTRIBUTE(DragElts, Switch{"Drw_settings_DragElts"})
    ZYB_DRW_ATTRIBUTE(ShowPosition, Switch{"Drw_settings_ShowPosition"})
    ZYB_DRW_ATTRIBUTE(EndPtsDuplGenGeom, Switch{"DrwEndPtsDuplGenGeom"})
    ZYB_DRW_ATTRIBUTE(CstCreation, Switch{"CstCreation"})
    ZYB_DRW_ATTRIBUTE(CstVisu, Switch{"CstVisu"})
    ZYB_DRW_ATTRIBUTE(CstRefSize, Real{"CstRefSize"})
    ZYB_DRW_COLOR_ATTRIBUTE(CstColor, IntColor{"CstColor"})
    ZYB_DRW_ATTRIBUTE(DiagElts, Switch{"Drw_settings_DiagElts"})
    ZYB_DRW_ATTRIBUTE(DragModeR14, Integer{"Drw_settings_DragModeR14"})
    ZYB_DRW_ATTRIBUTE(DragWithEndPts, Switch{"Drw_settings_DragWithEndPts"})
    ZYB_DRW_ATTRIBUTE(CpltPosSupport, Switch{"Drw_settings_CpltPosSupport"})
    ZYB_DRW_ATTRIBUTE(CpltPosHorVertTo, Switch{"Drw_settings_CpltPosHorVertTo"})
    ZYB_DRW_ATTRIBUTE(CpltDirParPerpTan, Switch{"Drw_settings_CpltDirParPerpTan"})
    ZYB_DRW_ATTRIBUTE(CpltDirHorVert, Switch{"Drw_settings_CpltDirHorVert"})
    ZYB_DRW_ATTRIBUTE(CstVisuHori, Switch{"CstVisuHori"})
    ZYB_DRW_ATTRIBUTE(CstVisuVerti, Switch{"CstVisuVerti"})
    ZYB_DRW_ATTRIBUTE(CstVisuPara, Switch{"CstVisuPara"})
    ZYB_DRW_ATTRIBUTE(CstVisuPerpen, Switch{"CstVisuPerpen"})
    ZYB_DRW_ATTRIBUTE(CstVisuConcen, Switch{"CstVisuConcen"})
    ZYB_DRW_ATTRIBUTE(CstVisuCoinci, Switch{"CstVisuCoinci"})
    ZYB_DRW_ATTRIBUTE(CstVisuTangen, Switch{"CstVisuTangen"})
    ZYB_DRW_ATTRIBUTE(CstVisuSym, Switch{"CstVisuSym"})
    ZYB_DRW_COLOR_ATTRIBUTE(ColorDiagOverDefinedElts, PackedColor{"Drw_settings_ColorDiagOverDefinedElts"})
    ZYB_DRW_COLOR_ATTRIBUTE(ColorDiagNotConsistentElts, PackedColor{"Drw_settings_ColorDiagNotConsistentElts"})
    ZYB_DRW_COLOR_ATTRIBUTE(ColorDiagNotChangedElts, PackedColor{"Drw_settings_ColorDiagNotChangedElts"})
    ZYB_DRW_COLOR_ATTRIBUTE(ColorDiagWellDefinedElts, PackedColor{"Drw_settings_ColorDiagWellDefinedElts"})
    ZYB_DRW_COLOR_ATTRIBUTE(ColorConstructElts, PackedColor{"Drw_settings_ColorConstructElts"})
    ZYB_DRW_COLOR_ATTRIBUTE(ColorSmartPick, PackedColor{"Drw_settings_ColorSmartPick"})
};
