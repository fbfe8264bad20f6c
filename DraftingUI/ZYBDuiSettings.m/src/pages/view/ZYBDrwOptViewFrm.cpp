/*
 * Builds the page's controls, ties them to the settings, and keeps their enabled state in step
 * with the values. `Build` lays the controls out by name; `Initialize` then loads the values and
 * has `UpdateWidgets` show them. Enabling has two layers: callbacks on three check boxes switch
 * the push button beside them, and the table in `UpdateSensitivity` sets many controls at once,
 * after loading and after a change of the generation mode. Both layers find controls by their
 * string names, so a name changed in the layout has to change there too.
 */
#include "pages/view/ZYBDrwOptViewFrm.h"

#include "form/Form.h"

using namespace drafting;

ZYBDrwOptViewFrm::ZYBDrwOptViewFrm(ZYBDialog* parent, ZYBString const& name)
    : ZYBDlgFrame(parent, name, ZYBDlgStyles::GridFrame), _form(std::make_unique<Form>(*this, "ZYBDrwOptViewFrm"))
{}

// Defined here, where `form/Form.h` is included, because destroying the form through its
// `std::unique_ptr` needs the complete type.
ZYBDrwOptViewFrm::~ZYBDrwOptViewFrm() = default;

char* ZYBDrwOptViewFrm::GetResourceFilename(int index) const
{
    return _form->ResourceFilename(index);
}

void ZYBDrwOptViewFrm::Build()
{
    Grid& page = _form->Root();

    BuildElements(page.Block(0, "frameGenElem", "I_DrwFrontView"));
    page.Block(1, "genGeomMngt", "I_DrwGMECreation").Check({0, 0}, "chkGMECreation", GMECreation);
    BuildGeneration(page.Block(2, "frameGenView", "I_DrwFrontView"));
    page.Block(3, "frameClipping", "I_DrwClippingView").Check({0, 0}, "chkDimClipNoShow", DimClipNoShow);

    Grid const from3D = page.Block(4, "frameView3D", "I_DrwNQAView");
    from3D.Check({0, 0}, "chkWOPAnnotLay", WOPAnnotLay);
    from3D.Check({1, 0}, "chkGeomOf2DLView", GeomOf2DLView);
    from3D.Check({2, 0}, "chkGenRedCross", GenerateRedCross);
    from3D.Check({3, 0}, "chkSyncUpdate", SyncUpdate);
}

void ZYBDrwOptViewFrm::BuildElements(Grid block)
{
    // Not an `EnabledWhen`: that would hold after every edit, and `UpdateSensitivity` has to be able to overrule it.
    auto const follow = [this](char const* push, Flag const& flag) {
        // `flag` refers to the setting that was passed in, not to a local variable, so the
        // callback can run long after this function and reads the value of that moment.
        return [this, push, &flag] { _form->Enable(push, flag.IsOn()); };
    };

    block.Check({0, 0}, "_checkGenAxis", GenAxisCreate);
    block.Check({0, 1}, "_checkGenThread", GenThreadCreate);
    block.Check({1, 0}, "_checkGenCenter", GenCenterCreate);
    block.Check({1, 1}, "_checkGenHiddenLines", GenHiddenLines);

    Grid const fillets = block.Frame({2, 0, 2}, "frameButtonGenFil");
    fillets.Check({0, 0}, "_checkGenFil", GenFilCreate).Then(follow("pushGenFil", GenFilCreate));
    fillets.Spacer({0, 1}, "invisibleLock2");
    fillets.Push({0, 2}, "pushGenFil").Opens("viewGenFillet", &Page::BuildDlgGenFillet);

    block.Check({3, 0, 2}, "_checkGen3DColors", Gen3DColors);

    Grid const wireframe = block.Frame({4, 0, 2}, "frmWireFrame");
    wireframe.Check({0, 0}, "checkGenWireFrame", GenWireFrame).Then(follow("pushGenWireFrameMod", GenWireFrame));
    wireframe.Push({0, 1}, "pushGenWireFrameMod").Opens("viewGenWireFrame", &Page::BuildDlgGenWireFrame);

    Grid const points = block.Frame({5, 0, 2}, "frameProject3DPts");
    points.Check({0, 0}, "checkProject3DPts", Project3DPts).Then(follow("project3DPtsPushButton", Project3DPts));
    points.Spacer({0, 1}, "invisibleLock3");
    points.Push({0, 2}, "project3DPtsPushButton").Opens("viewGen3DPoints", &Page::BuildDlgGen3DPoints);

    block.Check({6, 0, 2}, "checkGenApplyUncut", GenApplyUncut);

    Grid const lines = block.Frame({7, 0, 2}, "frameButtonLinetype");
    lines.Label({0, 0}, "labelLinetype");
    lines.Spacer({0, 1}, "invisibleLock1");
    lines.Push({0, 2}, "linetypePushButton").Opens("viewLineType", &Page::BuildDlgLineType);

    for (Grid const& row : {fillets, wireframe, points, lines})
        row.StretchColumn(0); // brings their buttons into one column
}

void ZYBDrwOptViewFrm::BuildGeneration(Grid block)
{
    Grid const mode = block.Frame({0, 0, 2}, "frmViewMod");
    mode.Label({0, 0}, "lbl");
    mode.Combo({0, 1}, "combViewMod", GenerationModeVal,
               {{"ExactView", Exact}, {"QRXView", Tessellated}, {"HRV", Approximate}, {"PictureView", Raster}})
        .StoringOnlyChanges()
        .Then([this] { UpdateSensitivity(); });
    mode.Spacer({0, 2}, "lbl1");
    // Which dialog opens depends on the mode at the time of the click, so this button calls a
    // method, where the buttons in `BuildElements` name a fixed dialog with `Opens`.
    mode.Push({0, 3}, "pushRasterOptions").Then([this] { OpenModeOptions(); });

    block.Check({1, 0}, "chkExactPreview", ExactPreview);

    Grid const box = block.Frame({2, 0}, "frmGenBox");
    Control const& check = box.Check({0, 1}, "checkGenBox", GenerationForBox);
    // `EnabledWhen` fits here because `UpdateSensitivity` has no row for this spinner, so the two
    // cannot disagree.
    box.Length({0, 2}, "spinGenBox", GenerationForBoxTol, {.onPaper = false})
        .HelpFrom(check)
        .EnabledWhen(GenerationForBox);

    block.Check({3, 0}, "chkOcclusionCulling", OcclusionCulling);
    block.Check({4, 0}, "chkSelBodyInAss", SelBodyInAss);

    Grid const status = block.Frame({5, 0}, "_frameViewStatus");
    status.Label({0, 0, 2}, "_labelViewStatus");
    status.Spacer({1, 0}, "lblInv");
    // The stored numbers run against the order on screen: the radio in column 0 stands for 1, the
    // one in column 1 for 0.
    status.LockFrame({1, 1}, "_frameViewStatusRadio", ViewUpdateStatusData)
        .Radios(ViewUpdateStatusData,
                {{{0, 0}, "_radioViewUpdateStatusDataVisu", 1}, {{0, 1}, "_radioViewUpdateStatusDataDesign", 0}})
        .Otherwise(1);
}

void ZYBDrwOptViewFrm::Initialize()
{
    // Loading comes first, since the enabled states set by `UpdateWidgets` are derived from the
    // loaded values.
    _form->Load();
    UpdateWidgets();
}

void ZYBDrwOptViewFrm::UpdateWidgets()
{
    _form->UpdateWidgets();
    // These four states stand if the form has no `combViewMod`, because `UpdateSensitivity` then
    // returns early. Otherwise its table has the last word: in tessellated mode a checked
    // `GenFilCreate` enables `pushGenFil` here, and the table disables it again. The call
    // therefore has to stay last.
    _form->Enable("pushGenFil", GenFilCreate.IsOn());
    _form->Enable("pushGenWireFrameMod", GenWireFrame.IsOn());
    _form->Enable("project3DPtsPushButton", Project3DPts.IsOn());
    _form->Enable("pushRasterOptions", InMode(Raster) || InMode(Approximate));
    UpdateSensitivity();
}

void ZYBDrwOptViewFrm::UpdateSensitivity()
{
    if (!_form->Has("combViewMod"))
        return;

    bool const on = true, off = false;
    bool const exact = InMode(Exact), raster = InMode(Raster), approximate = InMode(Approximate);
    // Taken once per call. A later click on one of these check boxes is handled by its `follow`
    // callback, which agrees with the table: wherever the table enables the check box, it lets the
    // button depend on that check box alone.
    bool const fillets = GenFilCreate.IsOn(), wireframe = GenWireFrame.IsOn(), points = Project3DPts.IsOn();

    // One row per control, one column per situation. The cells are computed afresh on each call,
    // so a cell can still depend on the mode within its column, as `exact` does under
    // `withStyles`.
    struct Rule {
        char const* control;
        bool withStyles, exactView, otherView;
    };
    // clang-format off
    Rule const rules[] = {
        // control                  generative styles       no styles,  no styles,
        //                          decide the content      exact view  any other mode
        {"_checkGenAxis",           off,                    on,         off},
        {"_checkGenCenter",         off,                    on,         off},
        {"_checkGenThread",         off,                    on,         off},
        {"_checkGenFil",            off,                    on,         off},
        {"pushGenFil",              off,                    fillets,    off},
        {"_checkGenHiddenLines",    off,                    on,         on},
        {"checkGenApplyUncut",      off,                    on,         on},
        {"_checkGen3DColors",       off,                    on,         raster},
        {"checkGenWireFrame",       off,                    on,         approximate},
        {"pushGenWireFrameMod",     on,                     wireframe,  wireframe && approximate},
        {"checkProject3DPts",       off,                    on,         approximate},
        {"project3DPtsPushButton",  off,                    points,     points && approximate},
        {"linetypePushButton",      off,                    on,         on},
        {"chkExactPreview",         exact,                  on,         off},
        {"chkOcclusionCulling",     exact,                  on,         off},
        {"pushRasterOptions",       raster || approximate,  off,        raster || approximate},
    };
    // clang-format on

    bool const stylesAllowed = Store(_repository).Peek("DrwPreventGVS", 0) == 0;
    // One member pointer selects the same column for every row, and allowed styles win over the
    // mode. Without them, raster mode takes `otherView`: `_checkGen3DColors` is enabled because
    // `raster` is true, `checkGenWireFrame` is disabled because `approximate` is false, and
    // `pushRasterOptions` is enabled.
    auto const column = stylesAllowed ? &Rule::withStyles : exact ? &Rule::exactView : &Rule::otherView;
    for (Rule const& rule : rules)
        _form->Enable(rule.control, rule.*column);
}
