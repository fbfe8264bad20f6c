#include "pages/ZYB2DBaseOptGalFrm.h"

#include "form/Form.h"

using namespace drafting;

ZYB2DBaseOptGalFrm::ZYB2DBaseOptGalFrm(ZYBDialog* parent, ZYBString const& name)
    : ZYBDlgFrame(parent, name, ZYBDlgStyles::GridFrame), _form(std::make_unique<Form>(*this, "ZYB2DBaseOptGalFrm"))
{}

ZYB2DBaseOptGalFrm::~ZYB2DBaseOptGalFrm() = default;

char* ZYB2DBaseOptGalFrm::GetResourceFilename(int index) const
{
    return _form->ResourceFilename(index);
}

void ZYB2DBaseOptGalFrm::Build()
{
    Grid& page = _form->Root();

    page.Block(0, "frameRuler", "I_Ruler").Check({0, 0}, "checkRuler", Ruler);
    BuildGrid(page.Block(1, "frameGrid", "I_DisplayGrid"));
    BuildColors(page.Block(2, "frameColor", "I_ColorChooser"));

    Grid const tree = page.Block(3, "frameTreeVisu", "I_Formula");
    tree.Check({0, 0}, "_checkTreeParameters", TreeParameters);
    tree.Check({0, 1}, "_checkTreeFormulas", TreeFormulas);
    tree.Check({1, 0}, "checkFeatUnderView", FeatUnderView);

    Grid const axes = page.Block(4, "frameViewReferential", "I_DisplayViewReferential");
    axes.Check({0, 0, 2}, "checkViewReferential", ViewReferential);
    axes.Check({0, 2}, "checkViewRefZoom", ViewRefZoom);
    axes.Label({1, 0}, "labelViewAxisSize");
    axes.Length({1, 1}, "spinnerViewAxisSize", ViewAxisSize, {.step = 5, .onPaper = false});

    page.Block(5, "frmHideStartWkb").Check({0, 0}, "chkHideStartWkb", HideWhenStartWkb);

    Grid const units = page.Block(7, "frmDrwUnits");
    units.Label({0, 0}, "lblPaperLengthUnit");
    units.Combo({0, 2}, "cmbPaperLengthUnit", PaperLengthUnit, {{"mmUnit", 1}, {"cmUnit", 3}, {"inUnit", 5}})
        .Otherwise(1);
}

void ZYB2DBaseOptGalFrm::BuildGrid(Grid block)
{
    Range const spacings{.step = 5, .onPaper = false};
    Range const graduations{.minimum = 1, .maximum = 100000};

    block.Check({0, 0}, "checkGrid", GridDisplay);
    block.Check({1, 0}, "checkSnap", GridSnapPt);
    Control const& spacingLabel = block.Label({0, 2}, "labelGridSpacing");
    Control const& stepLabel = block.Label({0, 3}, "labelGridGraduation");
    block.Label({1, 1}, "labelH");
    block.Label({2, 1}, "labelV");
    auto& spacing = block.Length({1, 2}, "editorGridSpacing", GridPrimarySpacing, spacings);
    auto& step = block.Add<GraduationControl>({1, 3}, "editorGridGraduation", GridSecondaryStep, graduations);
    auto& distortions = block.Check({2, 0}, "checkAllowDistortions", AllowDistortions);
    auto& spacingV = block.Length({2, 2}, "editorGridSpacingV", GridVPrimarySpacing, spacings);
    auto& stepV = block.Add<GraduationControl>({2, 3}, "editorGridGraduationV", GridVSecondaryStep, graduations);

    // Without distortions the cells are square: the vertical values follow the horizontal ones.
    spacingV.HelpFrom(spacingLabel).EnabledWhen(AllowDistortions);
    stepV.HelpFrom(stepLabel).EnabledWhen(AllowDistortions);
    spacing.HelpFrom(spacingLabel).Then([this, &spacingV] {
        if (!AllowDistortions.IsOn())
            spacingV.Mirror(GridPrimarySpacing);
    });
    step.HelpFrom(stepLabel).Then([this, &stepV] {
        if (!AllowDistortions.IsOn() && stepV.Entered() != GridSecondaryStep.Value())
            stepV.Mirror(GridSecondaryStep);
    });
    distortions.Then([this, &spacingV, &stepV] {
        if (!AllowDistortions.IsOn()) {
            spacingV.Mirror(GridPrimarySpacing);
            stepV.Mirror(GridSecondaryStep);
        }
    });
}

void ZYB2DBaseOptGalFrm::BuildColors(Grid block)
{
    Control const& sheets = block.Label({0, 0}, "labelBackgroundColor");
    Control const& detailSheets = block.Label({1, 0}, "labelBackgroundColorDD");
    block.Color({0, 1}, "comboBackgroundColor", BackgroundColor, 7).HelpFrom(sheets);
    block.Check({0, 2}, "checkGraduatedColor", GraduatedColor);
    block.Color({1, 1}, "comboBackgroundColorDD", BackgroundColorDitto, 7).HelpFrom(detailSheets);
    block.Check({1, 2}, "checkGraduatedColorDD", GraduatedColorDitto);
}

void ZYB2DBaseOptGalFrm::Initialize()
{
    _form->Load();
    _form->UpdateWidgets();
}
