// The six sub-dialogs of the view page.

#include "pages/view/ZYBDrwOptViewFrm.h"

#include "form/Form.h"
#include "pages/view/LevelOfDetailGraph.h"
#include "pages/view/PointSymbolControl.h"

using namespace drafting;

namespace {

// The numbers that the two quality combo boxes store. `Custom` is the one choice whose resolution
// comes from a setting of its own instead of `GetQualityResolution`.
enum Quality { Low = 0, Normal = 1, High = 2, Custom = 3 };

/// In dots per inch. At the low quality a dot is twice as wide as a line of weight 2.
int GetQualityResolution(int quality)
{
    constexpr double halfInch = 12.7;
    // A dot of twice the thickness gives 25.4 / (2 * thickness) dots per inch, hence the half
    // inch. A thickness of zero or less yields 0 instead of a division by zero.
    float const thickness = ZYBGetMMThickness(2, 1);
    double const base = thickness > 0 ? halfInch / thickness : 0;
    // The factor is applied before truncating, so the fraction counts: a thickness of 0.35 mm
    // gives a base of about 36.29, and so 36, 145 and 580 for low, normal and high. Any other
    // number, `Custom` included, falls to the low result.
    return TruncateToInt(quality == High ? 16 * base : quality == Normal ? 4 * base : base);
}

void UpdateRasterModImage(LabelControl& image, int rasterMode)
{
    // Indexed by the stored raster mode, so the order has to match the numbers in the combo box of
    // `BuildDlgGenModRaster`, from 0 for "HRD" to 4 for "ShadingWithEdgesNoLight".
    constexpr char const* icons[] = {"I_HiddenLineDynamic", "I_Shading", "I_ShadingWithEdges", "I_DrwShadingNoLight",
                                     "I_DrwShadingWithEdgesNoLight"};
    // A number without an icon leaves the image as it is.
    if (rasterMode >= 0 && rasterMode < std::ssize(icons))
        image.ShowIcon(icons[rasterMode]);
}

/// The spinner edits the custom resolution, and for any other quality tells what that quality amounts to.
void AddQualityRow(Grid const& block, int row, std::string const& stem, Setting<int>& quality, Setting<int>& resolution)
{
    // The stem completes the control names: "LODVisu" gives "lblLODVisu", "combLODVisu" and
    // "spinLODVisu".
    block.Label({row, 0}, "lbl" + stem);
    auto& combo = block.Combo(
        {row, 1}, "comb" + stem, quality,
        {{"LowQualityMode", Low}, {"NormalQualityMode", Normal}, {"HighQualityMode", High}, {"CustomizeMode", Custom}});
    auto& spinner =
        block.Add<CountControl>({row, 2}, "spin" + stem, resolution, Range{.minimum = 1, .maximum = 1200, .width = 0});

    auto const isCustom = [&quality] { return quality.Value() == Custom; };
    // `isCustom` is copied because it is a local variable, while the settings are held by
    // reference so that each call sees their current values.
    spinner.Showing(
        [=, &quality, &resolution] { return isCustom() ? resolution.Value() : GetQualityResolution(quality.Value()); });
    spinner.EnabledWhen(isCustom);
    // The shown number depends on the quality, so a new choice has to redraw the spinner;
    // otherwise it would keep the number of the former quality.
    combo.Then([&spinner] { spinner.Show(); });
}

} // namespace

void ZYBDrwOptViewFrm::OpenModeOptions()
{
    // Exact and tessellated views have no options dialog. `UpdateSensitivity` disables the button
    // in those modes, and a call made anyway does nothing.
    if (InMode(Approximate))
        _form->Open("viewGenModApproximate", &Page::BuildDlgGenModApproximate);
    else if (InMode(Raster))
        _form->Open("viewGenModRaster", &Page::BuildDlgGenModRaster);
}

void ZYBDrwOptViewFrm::BuildDlgGenFillet(Grid dialog)
{
    // The stored numbers start at 1, one more than the row of the radio.
    dialog.Block(0, "frameButtonGenFil", "I_DrwFrontView")
        .LockFrame({0, 0}, "frameRadioGenFil", GenFilConfigure)
        .Radios(GenFilConfigure, {{{0, 0}, "radioBoundaries", 1},
                                  {{1, 0}, "radioSymbo", 2},
                                  {{2, 0}, "radioOrigEd", 3},
                                  {{3, 0}, "radioProjEd", 4}})
        .Otherwise(1);
}

void ZYBDrwOptViewFrm::BuildDlgGenWireFrame(Grid dialog)
{
    constexpr int canBeHidden = 1, alwaysVisible = 2;
    Grid const frame = dialog.Block(0, "frmWireFrameMod").LockFrame({0, 0}, "radioFrmWireFrameMod", GenWireFrameMod);
    auto& radios =
        frame.Radios(GenWireFrameMod, {{{0, 0}, "radioHidden", canBeHidden}, {{1, 0}, "radioVisible", alwaysVisible}});

    // Both restrictions read the settings while the dialog is being built, and no callback here
    // repeats them. An approximate view without occlusion culling loses only `alwaysVisible`. With
    // culling on, in whatever mode, the second test disables the other radio as well, so no choice
    // is left.
    if (InMode(Approximate) || OcclusionCulling.IsOn()) {
        radios.ShowInstead(canBeHidden);
        radios.Disable(alwaysVisible);
    }
    if (OcclusionCulling.IsOn())
        radios.Disable(canBeHidden);
}

void ZYBDrwOptViewFrm::BuildDlgGen3DPoints(Grid dialog)
{
    dialog.Block(0, "frameButtonProject3DPts")
        .LockFrame({0, 0}, "frameRadio3DSymbol", Project3DSymbol)
        .Add<PointSymbolControl>({1, 1}, "comboSymbol", Project3DSymbol);
}

void ZYBDrwOptViewFrm::BuildDlgLineType(Grid dialog)
{
    Grid const block = dialog.Block(0, "frameButtonLinetype", "I_DrwFrontView");
    auto addRow = [&block, row = 0](char const* label, Setting<unsigned int>& type,
                                    Setting<unsigned int>& thickness) mutable {
        block.Label({row, 0}, label);
        block.Add<LineTypeControl>({row, 1}, ZYBString("combo") + type.Name(), type);
        // The row advances only here, in the last of the three cells. Advancing it earlier would
        // split one line type over two rows.
        block.Add<ThicknessControl>({row++, 2}, ZYBString("combo") + thickness.Name(), thickness);
    };
    addRow("lblSection", SectionLinetype, SectionThickness);
    addRow("lblDetail", DetailLinetype, DetailThickness);
    addRow("lblBroken", BrokenLinetype, BrokenThickness);
    addRow("lblBreakout", BreakoutLinetype, BreakoutThickness);
    addRow("lblSkin", SkinLinetype, SkinThickness);
}

void ZYBDrwOptViewFrm::BuildDlgGenModApproximate(Grid dialog)
{
    Range const levels{.minimum = LevelOfDetailGraph::lowest, .maximum = LevelOfDetailGraph::highest, .width = 2};
    Grid const block = dialog.Block(0, "frmHRVOptions");
    block.Label({0, 0, 1, ZYBDlgAttach::Corner}, "lblHRVLOD");
    auto& spinner = block.Add<CountControl>({0, 1, 1, ZYBDlgAttach::Corner}, "spinHRVLOD", HRVLOD, levels);
    // Takes the spinner's enabled state, so the spinner has to be created first.
    auto& graph = block.Add<LevelOfDetailGraph>({0, 2}, "viewerHRVLOD", HRVLOD, spinner.IsEnabled());

    // Both controls edit `HRVLOD`, so a change in one has to redraw the other. They share the
    // limits of `LevelOfDetailGraph`, which keeps the spinner from offering a level outside the
    // graph.
    spinner.Then([&graph] { graph.Show(); });
    graph.Then([&spinner] { spinner.Show(); });
}

void ZYBDrwOptViewFrm::BuildDlgGenModRaster(Grid dialog)
{
    Grid const block = dialog.Block(0, "frmRasterOptions");
    block.Label({0, 0}, "lblRasterMode");
    auto& mode = block.Combo(
        {0, 1}, "combRasterMod", RasterMod,
        {{"HRD", 0}, {"Shading", 1}, {"ShadingWithEdges", 2}, {"ShadingNoLight", 3}, {"ShadingWithEdgesNoLight", 4}});
    auto& image = block.Label({0, 2}, "lblRasterModImage");
    // The callback below runs only after a choice in the combo box, so the first icon has to be
    // set by hand.
    UpdateRasterModImage(image, RasterMod.Value());
    // Attached only now because the callback needs `image`, which is created after the combo box.
    mode.WiderBy(1).Then([this, &image] { UpdateRasterModImage(image, RasterMod.Value()); });

    block.Label({1, 0, 3}, "lblLOD");
    // Display and print each have their own quality and custom resolution, so changing one row
    // leaves the other alone.
    AddQualityRow(block, 2, "LODVisu", LODVisuMod, DefVisuPicture);
    AddQualityRow(block, 3, "LODPrint", LODPrintMod, DefPrintPicture);
}
