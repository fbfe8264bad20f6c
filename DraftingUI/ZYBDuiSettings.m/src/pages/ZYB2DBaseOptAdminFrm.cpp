/*
 * Lays out the administration page for drafting and binds its controls to settings. `Build` adds
 * blocks one below another according to its two flags and hands the larger ones to helpers that
 * fill the grid they are given. `Initialize` loads the settings and then shows them; showing
 * reaches the controls placed so far, so `Build` belongs before it. The toolbar behaviour dialog
 * is separate: it is built when its button is pushed and has its own set of controls.
 */
#include "ZYB2DBaseOptAdminFrm.h"

#include "form/Form.h"

#include <algorithm>

using namespace drafting;

namespace {

// How a property toolbar behaves.
constexpr Line fixed{"fix", 0};
// The number is what the setting holds and the combo compares with, so reordering the lines in a
// combo is harmless but renumbering them changes the meaning of existing values.
constexpr Line byElementType{"elemtype", 1};
constexpr Line byStyle{"style", 2};
constexpr Line untouched{"nooverload", 3};

} // namespace

// The four settings below get combos without the line for 0, so they are made to start from 1.
ZYB2DBaseOptAdminFrm::ZYB2DBaseOptAdminFrm(ZYBDialog* parent, ZYBString const& name)
    : ZYBDlgFrame(parent, name, ZYBDlgStyles::GridFrame), _form(std::make_unique<Form>(*this, "ZYB2DBaseOptAdminFrm"))
{
    // Until a value is read, each combo shows its first line.
    for (Setting<int>* neverFixed : {&DrwTbFrame, &DrwTbSymbol, &DrwTbDimensionLine, &DrwTbNumDispDesc})
        neverFixed->Assume(byElementType.value);
}

// Defaulted here, where `Form` is a complete type, as `unique_ptr` needs to delete it.
ZYB2DBaseOptAdminFrm::~ZYB2DBaseOptAdminFrm() = default;

char* ZYB2DBaseOptAdminFrm::GetResourceFilename(int index) const
{
    return _form->ResourceFilename(index);
}

void ZYB2DBaseOptAdminFrm::Build(unsigned char iAdmin, unsigned char iNoStyle)
{
    // Must be a reference: the next free row is counted inside the root grid. If every block is
    // created, an administrator with styles gets rows 0 to 4, while with both flags 0 the styles
    // take row 0 and naming takes row 1.
    Grid& page = _form->Root();

    if (iAdmin) {
        Grid const drawings = page.Block(page.NextRow(), "toolDrwMng", "I_DrwDrawing");
        drawings.Check({0, 0}, "checkOnlyFileNewFrom", PrevFileNew);
        drawings.Check({3, 0}, "checkSwitchStandard", PrevSwitchStd);
        drawings.Check({4, 0}, "checkUpdateStandard", PrevUpdateStd);
        drawings.Check({5, 0}, "checkBackgroundView", PrevBackgroundAccess);
        drawings.Check({6, 0}, "chkPrevViewGeomUpgrade", PrevViewGeomUpgrade);
    }
    if (!iNoStyle)
        BuildStyles(page.Block(page.NextRow(), "toolDrwStyle"), iAdmin);
    if (iAdmin) {
        page.Block(page.NextRow(), "toolGVS").Check({0, 0}, "chkPreventGVS", PrevGenViewStyle);

        Grid const dressUp = page.Block(page.NextRow(), "toolDress");
        dressUp.Check({0, 0}, "checkDimDriving3D", PrevDimDriving3DCstr);
        dressUp.Check({1, 0}, "chkPrevTrueDim", PrevTrueDim);
    }
    BuildNaming(page.Block(page.NextRow(), "toolsNamingUnicity"));
}

void ZYB2DBaseOptAdminFrm::BuildStyles(Grid block, bool forAdministrator)
{
    Grid const toolbars = block.Frame({0, 0, 3}, "frmPropTbBehavior");
    toolbars.Label({0, 0}, "lblPropTbBehaviorBtn");
    // Giving a rectangle makes the window resizable and has its place remembered on closing. These
    // numbers serve as the starting values until a rectangle has been stored.
    toolbars.Push({0, 1}, "pushPropTbBehavior").Then([this] {
        _form->Open("dlgPropTbBehavior", &Page::BuildDlgPropTbBehavior, ZYBDlgRect{440, 240, 440, 595});
    });
    if (!forAdministrator)
        return;

    block.Check({1, 0, 3}, "chkStyleCreation", UseStyleCreateObjects);
    block.Label({2, 0, 2}, "lbl");
    // The radios stand for 1 and 0 in that order, so the first one shown is not the zero value; 1
    // is also the fallback.
    block.LockFrame({2, 2}, "frmRadio", CreateNewSheetFrom)
        .Radios(CreateNewSheetFrom, {{{0, 0}, "radSheetStyle", 1}, {{0, 1}, "radSheetCurrent", 0}})
        .Otherwise(1);
    block.Label({3, 0, 3}, "lblPre");
    block.Spacer({4, 0}, "lblInv");
    block.Check({4, 1, 2}, "checkOnlyUserDefault", LockUserDefault);
    block.Check({5, 1, 2}, "checkAllowUserDefault", PrevSetAsDefault);
    block.Check({6, 0, 3}, "chkReset", DisplayResetButton);
}

void ZYB2DBaseOptAdminFrm::BuildNaming(Grid block)
{
    // Rows are handed out as controls are added, so a setting that is not offered leaves no gap.
    int row = 0;
    std::vector<Flag const*> rules;
    auto const addRule = [&](char const* name, Flag& rule) {
        // The flag joins `rules` only if its check box really exists; a rule without one cannot
        // switch the refinements on.
        if (rule.IsOffered() && block.Check({row++, 0}, name, rule).Exists())
            rules.push_back(&rule);
    };
    auto const addRefinement = [&](char const* name, Flag& refinement) {
        // The condition keeps its own copy of `rules`, since the local list is gone when it runs.
        // The copy is taken at this point, so all rules must be added before the first refinement.
        // With sheet names off and filter names on, a refinement is enabled; with no rules at all
        // it is disabled.
        if (refinement.IsOffered())
            block.Check({row++, 0}, name, refinement).EnabledWhen([rules] {
                return std::ranges::any_of(rules, &Flag::IsOn);
            });
    };

    addRule("checkSheetNamesUnicity", SheetNamesUnicity);
    addRule("checkViewNamesUnicity", ViewNamesUnicity);
    // Placed between the rules to stand directly below the view names check that enables it. It is
    // not a rule itself and has no part in enabling the refinements.
    if (ViewNameUnicityScope.IsOffered()) {
        Grid const scope = block.LockFrame({row++, 0}, "frmViewNameUnicityScope", ViewNameUnicityScope);
        scope.Spacer({0, 0}, "invLock2");
        scope
            .Radios(ViewNameUnicityScope,
                    {{{0, 1}, "radViewNameUnicityInSheet", 0}, {{1, 1}, "radViewNameUnicityInLayout", 1}})
            .Otherwise(1)
            .EnabledWhen(ViewNamesUnicity);
    }
    addRule("checkFilterNamesUnicity", FilterNamesUnicity);
    addRule("chkCaptureNamesUnicity", CaptureNamesUnicity);
    addRefinement("chkDistinguishCodeInUnicity", DistinguishCodeInUnicity);
    addRefinement("chkDistinguishCaseInUnicity", DistinguishCaseInUnicity);
}

void ZYB2DBaseOptAdminFrm::BuildDlgPropTbBehavior(Grid dialog)
{
    Grid const block = dialog.Scrolled("dlgContainer").Block(0, "framePropTbBehavior");
    block.Label({0, 0}, "lblPropertyName");
    block.Label({0, 1}, "lblPropertyBehavior");
    block.StretchColumn(0);
    block.StretchColumn(1);

    // Starts at 1 because row 0 holds the headings. The lambda advances its own `row`, and returns
    // before doing so for a property that is not offered.
    auto addRow = [&block, row = 1](Setting<int>& property, std::vector<Line> const& lines) mutable {
        if (!property.IsOffered())
            return;
        block.Label({row, 0}, ZYBString("lbl") + property.Name());
        // Label and combo names are both derived from the setting's name, so renaming a setting
        // renames its controls.
        auto& combo = block.Combo({row++, 1}, ZYBString("cmb") + property.Name(), property, lines, 17);
        if (property.Value() == byElementType.value) // shown as fixed where it is not offered
            combo.Otherwise(fixed.value);
    };
    std::vector const all{fixed, byElementType, byStyle, untouched};
    std::vector const neverFixed{byElementType, byStyle, untouched};
    addRow(DrwTbFontName, all);
    addRow(DrwTbFontSize, all);
    addRow(DrwTbBold, all);
    addRow(DrwTbItalic, all);
    addRow(DrwTbUnderOverLine, all);
    addRow(DrwTbStrikeThrough, all);
    addRow(DrwTbJustification, all);
    addRow(DrwTbAnchorPoint, all);
    addRow(DrwTbFrame, neverFixed);
    addRow(DrwTbSymbol, neverFixed);
    addRow(DrwTbDimensionLine, neverFixed);
    addRow(DrwTbTolerances, all);
    addRow(DrwTbNumDispDesc, neverFixed);
    addRow(DrwTbPrecision, all);
    addRow(DrwTbColor, all);
    addRow(DrwTbThickness, all);
    addRow(DrwTbLineType, all);
    addRow(DrwTbPointType, all);
    // The one list without `byElementType`: if this setting holds 1, the row falls back to 0 and
    // shows as fixed. In the lists that contain 1 the fallback has nothing to do.
    addRow(DrwTbPattern, {fixed, byStyle, untouched});
}

void ZYB2DBaseOptAdminFrm::Initialize()
{
    // The naming settings are fetched after all others, in the order given here. Loading precedes
    // `UpdateWidgets` because both the shown values and the enabling rules depend on it.
    _form->Load({&SheetNamesUnicity, &ViewNamesUnicity, &FilterNamesUnicity, &CaptureNamesUnicity,
                 &ViewNameUnicityScope, &DistinguishCodeInUnicity, &DistinguishCaseInUnicity});
    _form->UpdateWidgets();
}
