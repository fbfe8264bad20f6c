#pragma once

#include "ZYBDrwSetting.h"

/// The geometry options: sketching aids, constraints and their colours. A derived page says where they are stored.
class ZYB2DBaseOptGeoFrm : public ZYBDlgFrame
{
public:
    ~ZYB2DBaseOptGeoFrm() override;

    void Build();
    /// Reads every value and shows it.
    void Initialize();

protected:
    ZYB2DBaseOptGeoFrm(ZYBDialog* parent, ZYBString const& name);

    ZYB_DRW_PAGE(ZYB2DBaseOptGeoFrm)

    ZYB_DRW_SETTING(CreateCenter, unsigned char)
    ZYB_DRW_SETTING(DragElts, unsigned char)
    ZYB_DRW_SETTING(ShowPosition, unsigned char)
    ZYB_DRW_SETTING(EndPtsDuplGenGeom, unsigned char)
    ZYB_DRW_SETTING(CstCreation, unsigned char)
    ZYB_DRW_SETTING(CstVisu, unsigned char)
    ZYB_DRW_SETTING(CstRefSize, double)
    ZYB_DRW_COLOR_SETTING(CstColor)
    ZYB_DRW_SETTING(DiagElts, unsigned char)
    ZYB_DRW_SETTING(DragModeR14, int)
    ZYB_DRW_SETTING(DragWithEndPts, unsigned char)
    ZYB_DRW_SETTING(CpltPosSupport, unsigned char)
    ZYB_DRW_SETTING(CpltPosHorVertTo, unsigned char)
    ZYB_DRW_SETTING(CpltDirParPerpTan, unsigned char)
    ZYB_DRW_SETTING(CpltDirHorVert, unsigned char)
    ZYB_DRW_SETTING(CstVisuHori, unsigned char)
    ZYB_DRW_SETTING(CstVisuVerti, unsigned char)
    ZYB_DRW_SETTING(CstVisuPara, unsigned char)
    ZYB_DRW_SETTING(CstVisuPerpen, unsigned char)
    ZYB_DRW_SETTING(CstVisuConcen, unsigned char)
    ZYB_DRW_SETTING(CstVisuCoinci, unsigned char)
    ZYB_DRW_SETTING(CstVisuTangen, unsigned char)
    ZYB_DRW_SETTING(CstVisuSym, unsigned char)
    ZYB_DRW_COLOR_SETTING(ColorDiagOverDefinedElts)
    ZYB_DRW_COLOR_SETTING(ColorDiagNotConsistentElts)
    ZYB_DRW_COLOR_SETTING(ColorDiagNotChangedElts)
    ZYB_DRW_COLOR_SETTING(ColorDiagWellDefinedElts)
    ZYB_DRW_COLOR_SETTING(ColorConstructElts)
    ZYB_DRW_COLOR_SETTING(ColorSmartPick)

private:
    void BuildDlgDragOptions(drafting::Grid dialog);
    void BuildDlgSmartPick(drafting::Grid dialog);
    void BuildDlgConstraintTypes(drafting::Grid dialog);
    void BuildDlgDiagColors(drafting::Grid dialog);
    void BuildDlgOtherColors(drafting::Grid dialog);
};
