#include "pages/ZYBDrwFrameAnnot.h"

#include "form/Form.h"

using namespace drafting;

ZYBDrwFrameAnnot::ZYBDrwFrameAnnot(ZYBDialog* parent, ZYBString const& name)
    : ZYBDlgFrame(parent, name, ZYBDlgStyles::GridFrame), _form(std::make_unique<Form>(*this, "ZYBDrwFrameAnnot"))
{}

ZYBDrwFrameAnnot::~ZYBDrwFrameAnnot() = default;

char* ZYBDrwFrameAnnot::GetResourceFilename(int index) const
{
    return _form->ResourceFilename(index);
}

void ZYBDrwFrameAnnot::Build()
{
    Grid& page = _form->Root();

    BuildCreation(page.Block(0, "frameAnnotCreation", "I_DrwText"));

    Grid const move = page.Block(1, "frameAnnotMove", "I_Select");
    move.Indented({0, 0}, "frmConfigSnap", "invLock3")
        .Push({0, 1}, "pushAnnotActiveSnap")
        .Opens("annotSnap", &Page::BuildDlgAnnotSnap);
    move.Check({1, 0}, "AnnotActivSnap", AnnotActivSnap);

    Grid const ditto = page.Block(2, "frameDittoInv", "I_DrwDitto");
    ditto.Check({0, 0}, "DittoInvViewScale", DittoInvViewScale);
    ditto.Check({1, 0}, "DittoDrag", PreventDittoDrag);
    ditto.Check({2, 0}, "DittoScale", PreventDittoScale);

    Grid const balloon = page.Block(3, "frmBalloon", "I_DrwBalloon");
    balloon.Check({0, 0}, "chkBalAssoc", BalloonAssoc);
    balloon.Combo({0, 1}, "combBalAssocMod", BalloonAssocMod, {{"Number", 0}, {"Instance", 1}, {"Part", 2}})
        .EnabledWhen(BalloonAssoc);

    Grid const table = page.Block(4, "frmTable", "I_DrwTable");
    table.Check({0, 0}, "chkTableResize", ResizeTableEdition);
    table.Check({1, 0}, "chkTableAutoSplit", TableAutoSplit);

    Grid const fill = page.Block(5, "frmAreaFill", "I_DrwAreaFill");
    fill.Check({0, 0, 2}, "chkAskForDelSupport", AFAskForDelSupport);
    fill.Label({1, 0, 2}, "lblAFOptimForGeom");
    fill.Spacer({2, 0}, "invLock");
    fill.LockFrame({2, 1}, "frmAFOptimForGeom", AFOptimizationMode)
        .Radios(AFOptimizationMode, {{{0, 0}, "radOptimGenAndGeo", 0}, {{1, 0}, "radOptimImport", 1}});
}

void ZYBDrwFrameAnnot::BuildCreation(Grid block)
{
    block.Check({0, 0}, "TextSnappingOn", TextSnappingOn);

    block.Label({1, 0}, "labelSnappingOn");
    Grid const leaders = block.Indented({2, 0}, "frmAnnotCreation", "labelInv");
    leaders.Check({0, 1}, "TextLeadSnappingOn", TextLeadSnappingOn);
    leaders.Check({1, 1}, "GDTSnappingOn", GDTSnappingOn);

    block.Label({3, 0}, "labelRigidPosLink");
    Grid const links = block.Indented({4, 0}, "frmPosLinkCreation", "labelInv1");
    links.Check({0, 1}, "checkTextRigidPosLink", TextRigidPosLink);
    links.Check({1, 1}, "checkTableRigidPosLink", TableRigidPosLink);
    links.Check({2, 1}, "checkGDTRigidPosLink", GDTRigidPosLink);

    block.Check({5, 0}, "checkTextOnAttachmentPtsOnly", TextOnAttachmentPtsOnly);
}

void ZYBDrwFrameAnnot::BuildDlgAnnotSnap(Grid dialog)
{
    dialog.Block(0, "frameAnnotActivSnap")
        .LockFrame({0, 0}, "frameRadioAnnotActivSnap", AnnotSnapMod)
        .Radios(AnnotSnapMod, {{{0, 0}, "radioAnnotSnapOnGrid", 0},
                               {{1, 0}, "radioAnnotSnapOnOrient", 1},
                               {{2, 0}, "radioAnnotSnapBoth", 2}});
}

void ZYBDrwFrameAnnot::Initialize()
{
    _form->Load();
    _form->UpdateWidgets();
}
