#pragma once

#include "ZYB2DBaseOptDimFrm.h"
#include "form/Attributes.h"

namespace drafting {

/// One mode over two switches: 0 snaps to the grid, 1 to the default position, 2 to both. What cannot be read
/// counts as mode 1, without a report.
struct SnapMode {
    using Value = int;
    static constexpr char const* gridKey = "DimSnapOnGrid";
    static constexpr char const* valueKey = "DimSnapValue";

    static long Get(Store const& store, int& mode)
    {
        int const onGrid = store.Peek(gridKey, 0);
        int const onValue = store.Peek(valueKey, 1);
        mode = onValue;
        if (onGrid)
            mode = onValue ? 2 : 0;
        return ZYBResult::Ok;
    }

    static long Set(Store const& store, int mode)
    {
        if (!store.repository)
            return ReportNullPointer(store.where);
        long const grid = store.Write(gridKey, mode == 0 || mode == 2 ? 1 : 0);
        long const value = store.Write(valueKey, mode == 1 || mode == 2 ? 1 : 0);
        return grid < 0 ? grid : value;
    }

    static long Info(Store const& store, ZYBSettingInfo& info) { return store.Info(valueKey, info); }
};

} // namespace drafting

/// The dimension page, bound to the repository.
class ZYBDrwOptDimFrm : public ZYB2DBaseOptDimFrm
{
public:
    ZYBDrwOptDimFrm(ZYBDialog* parent, ZYBString const& name) : ZYB2DBaseOptDimFrm(parent, name) {}

private:
    ZYBSysSettingRepository* _repository = drafting::OpenRepository();

    ZYB_DRW_ATTRIBUTE(DimFollowMouse, Switch{"DimSketch"})
    ZYB_DRW_ATTRIBUTE(DimConstantOffset, Switch{"DimLinePosRelative"})
    ZYB_DRW_ATTRIBUTE(DimConstantOffsetValue, Real{"DimLinePosValue"})
    ZYB_DRW_ATTRIBUTE(DimAssoc3DMod, Integer{"DimForce2D"})
    ZYB_DRW_ATTRIBUTE(AssocDimOnApproximate, Switch{"ZYBDrwAssocDimOnApproximate"})
    ZYB_DRW_ATTRIBUTE(DimCreateDrive, Switch{"DimDrivingAuto"})
    ZYB_DRW_ATTRIBUTE(DimDetectChamfer, Switch{"DimDetectChamfer"})
    ZYB_DRW_ATTRIBUTE(DimCreateCircle, Integer{"DimCircle"})
    ZYB_DRW_ATTRIBUTE(DimActivateSnap, Switch{"DimSnap"})
    ZYB_DRW_ATTRIBUTE(DimSnapMod, SnapMode{})
    ZYB_DRW_ATTRIBUTE(DimMoveSubPart, Switch{"DimMoveSubPart"})
    ZYB_DRW_ATTRIBUTE(DimOffsetRefMM, Real{"LineUpBaseOffsetLength"})
    ZYB_DRW_ATTRIBUTE(DimOffsetRefDeg, Real{"LineUpBaseOffsetAngle"})
    ZYB_DRW_ATTRIBUTE(DimOffsetBetMM, Real{"LineUpOffsetLength"})
    ZYB_DRW_ATTRIBUTE(DimOffsetBetDeg, Real{"LineUpOffsetAngle"})
    ZYB_DRW_ATTRIBUTE(DimAlignStackValue, Switch{"DrwLineUpStackVal"})
    ZYB_DRW_ATTRIBUTE(DimAlignCumulValue, Switch{"DrwLineUpCumulVal"})
    ZYB_DRW_ATTRIBUTE(DimCumulAddFunnel, Switch{"DrwLineUpAutoFunnel"})
    ZYB_DRW_ATTRIBUTE(DimAnalysisDisplay, Switch{"DimDesignMode"})
    ZYB_DRW_ATTRIBUTE(DimNotUpToDate, Switch{"DimNotUpToDate"})
    ZYB_DRW_COLOR_ATTRIBUTE(DimNotUpToDateColor, IntColor{"DimNotUpToDate"})
    ZYB_DRW_ATTRIBUTE(DimNonAssoc, Switch{"DimNonAssociative"})
    ZYB_DRW_COLOR_ATTRIBUTE(DimNonAssocColor, IntColor{"DimNonAssociative"})
    ZYB_DRW_ATTRIBUTE(DimIsolated, Switch{"ZYBDrwIsolatedDim"})
    ZYB_DRW_COLOR_ATTRIBUTE(DimIsolatedColor, IntColor{"ZYBDrwIsolatedDim"})
    ZYB_DRW_ATTRIBUTE(DimBroken, Switch{"DimBroken"})
    ZYB_DRW_COLOR_ATTRIBUTE(DimBrokenColor, IntColor{"DimBroken"})
    ZYB_DRW_ATTRIBUTE(DimFake, Switch{"DimFake"})
    ZYB_DRW_COLOR_ATTRIBUTE(DimFakeColor, IntColor{"DimFake"})
    ZYB_DRW_ATTRIBUTE(DimDriving, Switch{"DimDriving"})
    ZYB_DRW_COLOR_ATTRIBUTE(DimDrivingColor, IntColor{"DimDriving"})
    ZYB_DRW_ATTRIBUTE(Dim3DCst, Switch{"Dim3DCst"})
    ZYB_DRW_COLOR_ATTRIBUTE(Dim3DCstColor, IntColor{"Dim3DCst"})
    ZYB_DRW_ATTRIBUTE(DimNUTD3DCst, Switch{"DimNotUpToDate3DCst"})
    ZYB_DRW_COLOR_ATTRIBUTE(DimNUTD3DCstColor, IntColor{"DimNotUpToDate3DCst"})
    ZYB_DRW_ATTRIBUTE(DimTrue, Switch{"DimTrue"})
    ZYB_DRW_COLOR_ATTRIBUTE(DimTrueColor, IntColor{"DimTrue"})
    ZYB_DRW_ATTRIBUTE(DimOnNonVisGeom, Switch{"DrwDimOnNonVisGeom"})
    ZYB_DRW_COLOR_ATTRIBUTE(DimOnNonVisGeomColor, IntColor{"DrwDimOnNonVisGeom"})
    ZYB_DRW_ATTRIBUTE(DimClipped, Switch{"ZYBDrwClippedDim"})
    ZYB_DRW_COLOR_ATTRIBUTE(DimClippedColor, IntColor{"ZYBDrwClippedDim"})
    ZYB_DRW_ATTRIBUTE(TechFeatDim, Switch{"DrwTechFeatDim"})
    ZYB_DRW_COLOR_ATTRIBUTE(TechFeatDimColor, IntColor{"DrwTechFeatDim"})
};
