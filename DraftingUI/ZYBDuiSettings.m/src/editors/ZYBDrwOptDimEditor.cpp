/*
 * Defines the editor of the dimension page, which adds no behaviour to `PageEditor` beyond its
 * frame class, its reset keys and one member. The macro at the end adds the factory through which
 * the host creates it.
 */
#include "editors/Editor.h"
#include "editors/Factory.h"
#include "pages/ZYBDrwOptDimFrm.h"

namespace {

// Twelve entries are followed by the same name with R, G and B, the key scheme that `IntColor`
// uses: the stem "DimFake" gives "DimFakeR", "DimFakeG" and "DimFakeB". Keep such a group
// complete, since a component left out would not be named in the reset. The compiler cannot check
// these strings against the keys the page uses.
constexpr char const* resetList[] = {
    "DimSketch",
    "DimLinePosRelative",
    "DimLinePosValue",
    "DimLineUpEnds",
    "DimForce2D",
    "DimDrivingAuto",
    "LineUpOffsetLength",
    "LineUpOffsetAngle",
    "DimDesignMode",
    "DimNotUpToDate",
    "DimNotUpToDateR",
    "DimNotUpToDateG",
    "DimNotUpToDateB",
    "DimNonAssociative",
    "DimNonAssociativeR",
    "DimNonAssociativeG",
    "DimNonAssociativeB",
    "DimBroken",
    "DimBrokenR",
    "DimBrokenG",
    "DimBrokenB",
    "DimFake",
    "DimFakeR",
    "DimFakeG",
    "DimFakeB",
    "DimDriving",
    "DimDrivingR",
    "DimDrivingG",
    "DimDrivingB",
    "DimTrue",
    "DimTrueR",
    "DimTrueG",
    "DimTrueB",
    "DimCircle",
    "DimSnap",
    "DimSnapOnGrid",
    "DimSnapValue",
    "DimMoveSubPart",
    "DrwLineUpStackVal",
    "DrwLineUpCumulVal",
    "LineUpBaseOffsetLength",
    "LineUpBaseOffsetAngle",
    "DrwLineUpAutoFunnel",
    "Dim3DCst",
    "Dim3DCstR",
    "Dim3DCstG",
    "Dim3DCstB",
    "DimNotUpToDate3DCst",
    "DimNotUpToDate3DCstR",
    "DimNotUpToDate3DCstG",
    "DimNotUpToDate3DCstB",
    "DimDetectChamfer",
    "ZYBDrwIsolatedDim",
    "ZYBDrwIsolatedDimR",
    "ZYBDrwIsolatedDimG",
    "ZYBDrwIsolatedDimB",
    "DrwDimOnNonVisGeom",
    "DrwDimOnNonVisGeomR",
    "DrwDimOnNonVisGeomG",
    "DrwDimOnNonVisGeomB",
    "ZYBDrwAssocDimOnApproximate",
    "ZYBDrwClippedDim",
    "ZYBDrwClippedDimR",
    "ZYBDrwClippedDimG",
    "ZYBDrwClippedDimB",
    "DrwTechFeatDim",
    "DrwTechFeatDimR",
    "DrwTechFeatDimG",
    "DrwTechFeatDimB",
};

} // namespace

class ZYBDrwOptDimEditor final : public drafting::PageEditor<ZYBDrwOptDimFrm>
{
    ZYB_DECLARE_CLASS

    ZYBDrwOptDimEditor() : PageEditor(resetList) {}

private:
    drafting::DefaultsInForce _defaults;
};

ZYB_DRW_DEFINE_EDITOR(Dim, 0x8877214B, 0x0CB0, 0x0000, {0x02, 0x80, 0x03, 0x0B, 0xF0, 0x00, 0x00, 0x00})
