#include "pages/ZYB2DBaseOptGeoFrm.h"

#include "form/Form.h"

using namespace drafting;

namespace {

void AddColorRow(Grid const& block, int row, std::string const& name, Setting<Rgb>& color)
{
    block.Label({row, 0}, "label" + name);
    block.Color({row, 1}, name, color);
}

} // namespace

ZYB2DBaseOptGeoFrm::ZYB2DBaseOptGeoFrm(ZYBDialog* parent, ZYBString const& name)
    : ZYBDlgFrame(parent, name, ZYBDlgStyles::GridFrame), _form(std::make_unique<Form>(*this, "ZYB2DBaseOptGeoFrm"))
{}

ZYB2DBaseOptGeoFrm::~ZYB2DBaseOptGeoFrm() = default;

char* ZYB2DBaseOptGeoFrm::GetResourceFilename(int index) const
{
    return _form->ResourceFilename(index);
}

void ZYB2DBaseOptGeoFrm::Build()
{
    Grid& page = _form->Root();

    Grid const elements = page.Block(0, "frameCenter", "I_SketchElements");
    elements.Check({0, 0, 2}, "checkCenter", CreateCenter);
    elements.Check({1, 0}, "checkGeomDrag", DragElts);
    elements.Push({1, 1}, "dragOptionPushButton")
        .Opens("geoAllowGeomManip", &Page::BuildDlgDragOptions)
        .EnabledWhen(DragElts);
    elements.Check({2, 0, 3}, "chkShowHV", ShowPosition);
    elements.Check({3, 0, 3}, "chkEndPtsDuplGenGeom", EndPtsDuplGenGeom);

    Grid const creation = page.Block(1, "frameCstCreation", "I_DrwCstCreation");
    creation.Check({0, 0}, "checkCstCreation", CstCreation);
    creation.Indented({1, 0}, "framePushButton", "invisibleLock1")
        .Push({0, 1}, "smartPickPushButton")
        .Opens("geoSmartPick", &Page::BuildDlgSmartPick);

    Grid const display = page.Block(2, "frameCstVisu", "I_DrwCstVisu");
    display.Check({0, 0, 2}, "checkCstVisu", CstVisu);
    display.Label({1, 0}, "labelCstRefSize");
    display.Length({1, 1}, "editorCstRefSize", CstRefSize, {.width = 7}).EnabledWhen(CstVisu);
    display.Label({2, 0}, "labelCstColor");
    display.Color({2, 1}, "comboCstColor", CstColor).EnabledWhen(CstVisu);
    display.Indented({3, 0}, "frameCTPushButton", "invisibleLock1")
        .Push({0, 1}, "cstTypesPushButton")
        .Opens("geoTypeCst", &Page::BuildDlgConstraintTypes)
        .EnabledWhen(CstVisu);

    Grid const colors = page.Block(3, "frameDiagColors", "I_ColorChooser");
    colors.Check({0, 0}, "checkVisualizationDiag", DiagElts);
    colors.Push({0, 1}, "diagColorsPushButton")
        .Opens("geoVisuDiagColor", &Page::BuildDlgDiagColors)
        .EnabledWhen(DiagElts);
    colors.Label({1, 0}, "labelOtherColors");
    colors.Push({1, 1}, "otherColorsPushButton").Opens("geoOtherColor", &Page::BuildDlgOtherColors);
}

void ZYB2DBaseOptGeoFrm::BuildDlgDragOptions(Grid dialog)
{
    Grid const block = dialog.Block(0, "frameButtonDragElts", "I_Solving");
    block.LockFrame({0, 0}, "frameDragMode", DragModeR14, ZYBDlgStyles::Borderless)
        .Radios(DragModeR14,
                {{{0, 0}, "radioDragModeStd", 0}, {{1, 0}, "radioDragModeMin", 1}, {{2, 0}, "radioDragModeRel", 2}})
        .Otherwise(0);
    block.Check({1, 0}, "checkDragWithEndPts", DragWithEndPts);
}

void ZYB2DBaseOptGeoFrm::BuildDlgSmartPick(Grid dialog)
{
    Grid const block = dialog.Block(0, "frameSmartPick", "I_ConstraintCopilot");
    block.Check({0, 0}, "checkSmartPickCoincid", CpltPosSupport);
    block.Check({1, 0}, "checkSmartPickAlign", CpltPosHorVertTo);
    block.Check({2, 0}, "checkSmartPickParaPerpenTang", CpltDirParPerpTan);
    block.Check({3, 0}, "checkSmartPickHoriVerti", CpltDirHorVert);
}

void ZYB2DBaseOptGeoFrm::BuildDlgConstraintTypes(Grid dialog)
{
    Grid const block = dialog.Block(0, "frameConstraintsTypes", "I_DrwCstVisu");
    block.Check({0, 0}, "checkCstVisuHori", CstVisuHori);
    block.Check({0, 1}, "checkCstVisuVerti", CstVisuVerti);
    block.Check({1, 0}, "checkCstVisuPara", CstVisuPara);
    block.Check({1, 1}, "checkCstVisuPerpen", CstVisuPerpen);
    block.Check({2, 0}, "checkCstVisuConcen", CstVisuConcen);
    block.Check({2, 1}, "checkCstVisuCoinci", CstVisuCoinci);
    block.Check({3, 0}, "checkCstVisuTangen", CstVisuTangen);
    block.Check({3, 1}, "checkCstVisuSym", CstVisuSym);
}

void ZYB2DBaseOptGeoFrm::BuildDlgDiagColors(Grid dialog)
{
    Grid const block = dialog.Block(0, "frameButtonDiagColors", "I_ColorChooser");
    AddColorRow(block, 0, "OverConsElts", ColorDiagOverDefinedElts);
    AddColorRow(block, 1, "InconsElts", ColorDiagNotConsistentElts);
    AddColorRow(block, 2, "NotChanElts", ColorDiagNotChangedElts);
    AddColorRow(block, 3, "IsoConsElts", ColorDiagWellDefinedElts);
}

void ZYB2DBaseOptGeoFrm::BuildDlgOtherColors(Grid dialog)
{
    Grid const block = dialog.Block(0, "frameButtonOtherColors", "I_ColorChooser");
    AddColorRow(block, 0, "ConstElts", ColorConstructElts);
    AddColorRow(block, 1, "SmartPick", ColorSmartPick);
}

void ZYB2DBaseOptGeoFrm::Initialize()
{
    _form->Load();
    _form->UpdateWidgets();
}
