/*
 * Lays out the dimension options page and binds its controls to settings. `Build` puts three
 * blocks in fixed rows and lets the optional ones follow, and two helpers fill the creation and
 * line-up blocks. Three further builders are handed to push buttons and fill sub-dialogs when
 * these open. `Initialize` loads the settings before showing them, and showing reaches the
 * controls already placed, so it follows `Build`.
 */
#include "ZYB2DBaseOptDimFrm.h"

#include "form/Form.h"

using namespace drafting;

namespace {

// Both length groups share these limits and differ in the width of the field; negative offsets are
// accepted.
Range Offsets(int width)
{
    return {.minimum = -1000, .maximum = 1000, .width = width, .stepMode = 1};
}

} // namespace

ZYB_DEFINE_CLASS(ZYB2DBaseOptDimFrm, ZYBDlgFrame, "DraftingUI")

ZYBBaseUnknown* ZYB2DBaseOptDimFrm::CreateItself()
{
    // A page needs a parent and a name, which this method is not given, so it creates none.
    return nullptr;
}

ZYB2DBaseOptDimFrm::ZYB2DBaseOptDimFrm(ZYBDialog* parent, ZYBString const& name)
    : ZYBDlgFrame(parent, name, ZYBDlgStyles::GridFrame), _form(std::make_unique<Form>(*this, "ZYB2DBaseOptDimFrm"))
{}

// Defaulted where `Form` is complete, so that the `unique_ptr` can delete it.
ZYB2DBaseOptDimFrm::~ZYB2DBaseOptDimFrm() = default;

char* ZYB2DBaseOptDimFrm::GetResourceFilename(int index) const
{
    return _form->ResourceFilename(index);
}

void ZYB2DBaseOptDimFrm::Build()
{
    Grid& page = _form->Root();

    BuildCreation(page.Block(0, "frameDimSketch", "I_DrwDim"));

    Grid const move = page.Block(1, "_frameMove", "I_Select");
    // The button has no padlock of its own; the spacer in column 0 moves it in line with the
    // checks below.
    move.Indented({0, 0}, "_frameDimSnap", "invLock3")
        .Push({0, 1}, "_pushDimSnap")
        .Opens("dimSnapWnd", &Page::BuildDlgSnapMod);
    move.Check({1, 0}, "_checkDimSnap", DimActivateSnap);
    move.Check({2, 0}, "_checkDimMoveSubPart", DimMoveSubPart);

    BuildLineUp(page.Block(2, "_frameLineUp", "I_DrwLineUp"));

    // The optional blocks ask for the next row instead of naming one. After block 2 the first of
    // them gets row 3, so the analysis block lands in 3 or 4 depending on whether this one is
    // there.
    if (WithFrmDimOrigin())
        page.Block(page.NextRow(), "frmDimOriented", "I_NQADimOriented")
            .Check({0, 0}, "chkDimOriginSymb", DimOriginSymb);

    if (WithBasicAnalysisColors()) {
        Grid const analysis = page.Block(page.NextRow(), "_frameDesignMode", "I_DrwDimDesignMode");
        analysis.Check({0, 0}, "_checkDesignMode", DimAnalysisDisplay);
        // The colours can be opened only while the analysis display is switched on.
        analysis.Push({0, 1}, "diagColorsPushButton")
            .Opens("dimColor", &Page::BuildDlgAnalysisDisplay)
            .EnabledWhen(DimAnalysisDisplay);
    }
}

void ZYB2DBaseOptDimFrm::BuildCreation(Grid block)
{
    block.Check({0, 0}, "checkDimSketch", DimFollowMouse);

    Grid const offset = block.Indented({1, 0}, "frameLinePosValue", "invLock2");
    // The reference stays valid as more controls are added, because the panel holds each control
    // through its own pointer.
    Control const& label = offset.Label({0, 1}, "labelDimLinePosValue");
    // Enabled while `DimFollowMouse` is off. Passing the flag itself would give the opposite rule,
    // hence the lambda.
    offset.Length({0, 2}, "editorDimLinePosValue", DimConstantOffsetValue, Offsets(5))
        .HelpFrom(label)
        .EnabledWhen([this] { return !DimFollowMouse.IsOn(); });

    block.Check({2, 0}, "checkDimLinePosRelative", DimConstantOffset);

    // Asked for its result alone: when it is negative the button is left out. The rows below are
    // fixed numbers, so they do not depend on this.
    if (ZYBSettingInfo info; DimAssoc3DMod.GetInfo(info) >= 0)
        block.Indented({3, 0}, "frameDimAssoc3D", "invLock1")
            .Push({0, 1}, "pushAssoc3D")
            .Opens("dimAssocWnd", &Page::BuildDlgAssoc3D);

    if (WithFrmCreateDriveAndChamfer()) {
        Grid const frame = block.Frame({4, 0}, "frm");
        frame.Check({0, 0}, "checkDimDriveAuto", DimCreateDrive);
        frame.Check({0, 1}, "chkDetectChamfer", DimDetectChamfer);
    }

    Grid const circle = block.Frame({5, 0}, "_frameDimCircle");
    circle.Label({0, 0, 2}, "_labelDimCircle");
    circle.Spacer({1, 0}, "lblInv");
    // Edge is 1 and centre is 0, and centre is the fallback for a value that neither radio stands
    // for.
    circle.LockFrame({1, 1}, "_frameDimCircleRadio", DimCreateCircle)
        .Radios(DimCreateCircle, {{{0, 0}, "_radioDimCircleCenter", 0}, {{0, 1}, "_radioDimCircleEdge", 1}})
        .Otherwise(0);
}

void ZYB2DBaseOptDimFrm::BuildLineUp(Grid block)
{
    if (WithLineUpValues()) {
        // Each row pairs a length with an angle, held in separate settings. Angles run from -180
        // to 180 in steps of 5, lengths from -1000 to 1000.
        Range const angles{.minimum = -180, .maximum = 180, .step = 5, .width = 4};
        block.Label({0, 0}, "_labelLineUpBaseOffset");
        block.Length({0, 1}, "_editorLineUpBaseOffsetLength", DimOffsetRefMM, Offsets(4));
        block.Angle({0, 3}, "_editorLineUpBaseOffsetAngle", DimOffsetRefDeg, angles);
        block.Label({1, 0}, "_labelLineUpOffset");
        block.Length({1, 1}, "_editorLineUpOffsetLength", DimOffsetBetMM, Offsets(4));
        block.Angle({1, 3}, "_editorLineUpOffsetAngle", DimOffsetBetDeg, angles);
    }
    block.Check({2, 0, 3}, "checkLineUpStackVal", DimAlignStackValue);
    block.Check({3, 0, 3}, "checkLineUpCumulVal", DimAlignCumulValue);
    // Indented below the cumulate check, which it depends on: with `DimAlignCumulValue` off it is
    // disabled.
    block.Indented({4, 0, 4}, "tmpFrame", "invLock4")
        .Check({0, 1}, "checkLineUpAutoFunnel", DimCumulAddFunnel)
        .EnabledWhen(DimAlignCumulValue);
}

void ZYB2DBaseOptDimFrm::BuildDlgAssoc3D(Grid dialog)
{
    // The radios run against their values: the top row stores 2, the middle 1 and the bottom 0.
    // Moving a radio must therefore not change its number. The fallback 0 selects the bottom one.
    dialog.Block(0, "frameDimAssoc3D", "I_DrwDim")
        .LockFrame({0, 0}, "_frameDimForce2D", DimAssoc3DMod)
        .Radios(DimAssoc3DMod, {{{0, 0}, "_radioDimForce2DAlways", 2},
                                {{1, 0}, "_radioDimForce2DWhenPb", 1},
                                {{2, 0}, "_radioDimForce2DNever", 0}})
        .Otherwise(0);
    dialog.Block(1, "frameAssocDimApprox", "", ZYBDlgStyles::WithoutIcon)
        .Check({0, 1}, "chkAssocDimOnApproximate", AssocDimOnApproximate);
}

void ZYB2DBaseOptDimFrm::BuildDlgSnapMod(Grid dialog)
{
    // Here row and value agree, from 0 at the top to 2 at the bottom.
    dialog.Block(0, "frameDimSnap", "I_Select")
        .LockFrame({0, 0}, "frameRadioDimSnap", DimSnapMod)
        .Radios(
            DimSnapMod,
            {{{0, 0}, "_radioDimSnapOnGrid", 0}, {{1, 0}, "_radioDimSnapValue", 1}, {{2, 0}, "_radioDimSnapBoth", 2}});
}

void ZYB2DBaseOptDimFrm::BuildDlgAnalysisDisplay(Grid dialog)
{
    Grid const block = dialog.Block(0, "frameDimColor", "I_ColorChooser");
    // The same condition guards the button on the page; without the colours the block stays empty.
    if (!WithBasicAnalysisColors())
        return;

    // Each call fills one row and then advances: the first puts the check at {0, 0} and its colour
    // at {0, 1}, and the twelfth uses row 11. The increment sits in the second statement, so both
    // controls share the row. The colour takes its help from the check and is enabled while the
    // state is on.
    auto addRow = [&block, row = 0](Flag& state, Setting<Rgb>& color) mutable {
        Control const& check = block.Check({row, 0}, ZYBString("chk") + state.Name(), state);
        block.Color({row++, 1}, ZYBString("cmb") + state.Name(), color).HelpFrom(check).EnabledWhen(state);
    };
    addRow(DimNotUpToDate, DimNotUpToDateColor);
    addRow(DimNonAssoc, DimNonAssocColor);
    addRow(DimIsolated, DimIsolatedColor);
    addRow(DimBroken, DimBrokenColor);
    addRow(DimFake, DimFakeColor);
    addRow(DimDriving, DimDrivingColor);
    addRow(Dim3DCst, Dim3DCstColor);
    addRow(TechFeatDim, TechFeatDimColor);
    addRow(DimNUTD3DCst, DimNUTD3DCstColor);
    addRow(DimTrue, DimTrueColor);
    addRow(DimOnNonVisGeom, DimOnNonVisGeomColor);
    addRow(DimClipped, DimClippedColor);
}

void ZYB2DBaseOptDimFrm::Initialize()
{
    // These four are fetched after the other settings, in this order.
    _form->Load({&AssocDimOnApproximate, &DimOriginSymb, &TechFeatDim, &TechFeatDimColor});
    _form->UpdateWidgets();
}
