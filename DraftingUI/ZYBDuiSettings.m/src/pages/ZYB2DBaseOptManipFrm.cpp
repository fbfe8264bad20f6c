#include "ZYB2DBaseOptManipFrm.h"

#include "form/Form.h"

using namespace drafting;

namespace {

/// A table with a row for each handle and a check button for each of the two moments at which it may show.
class HandleTable
{
public:
    HandleTable(Grid const& block, char const* infix, char const* firstHeading, char const* spacer,
                char const* secondHeading)
        : _block(block), _infix(infix)
    {
        _block.Caption(Centred(2), firstHeading);
        _block.Spacer(Centred(3), spacer);
        _block.Caption(Centred(4), secondHeading);
    }

    void Add(std::string const& stem, char const* icon, Flag& creation, Flag& modification)
    {
        ++_row;
        _block.Label(Centred(0), "_labelIcon" + stem).ShowIcon(icon);
        Control const& label = _block.Caption({_row, 1, 1, ZYBDlgAttach::Leading}, "_label" + _infix + stem);
        _block.Check(Centred(2), "_check" + _infix + stem + "Cre", creation).Untitled().HelpFrom(label);
        _block.Check(Centred(4), "_check" + _infix + stem + "Mod", modification).Untitled().HelpFrom(label);
    }

private:
    Cell Centred(int column) const { return {_row, column, 1, ZYBDlgAttach::Centre}; }

    Grid _block;
    std::string _infix;
    int _row = 0;
};

} // namespace

ZYB2DBaseOptManipFrm::ZYB2DBaseOptManipFrm(ZYBDialog* parent, ZYBString const& name)
    : ZYBDlgFrame(parent, name, ZYBDlgStyles::GridFrame), _form(std::make_unique<Form>(*this, "ZYB2DBaseOptManipFrm"))
{}

ZYB2DBaseOptManipFrm::~ZYB2DBaseOptManipFrm() = default;

char* ZYB2DBaseOptManipFrm::GetResourceFilename(int index) const
{
    return _form->ResourceFilename(index);
}

void ZYB2DBaseOptManipFrm::Build(unsigned char withDimensions)
{
    Grid& page = _form->Root();

    Grid const size = page.Block(0, "frameManip", "I_Select", ZYBDlgStyles::Default);
    size.Label({0, 0}, "labelManipRefSize");
    size.Length({0, 1}, "editorManipRefSize", ManipRefSize);
    size.Check({1, 0}, "checkManipZoom", ManipZoom);

    Grid const rotation = page.Block(page.NextRow(), "frameRotation", "I_Rotate");
    Control const& label = rotation.Label({0, 0}, "labelRotSnapAngle");
    auto& angle = rotation.Angle({0, 1}, "spinnerRotSnapAngle", RotationSnapAngle, {.minimum = 1, .maximum = 355});
    angle.Display(1.0);
    angle.HelpFrom(label);
    rotation.Check({1, 0}, "checkRotSnapAuto", RotationAutoSnap);

    page.Block(page.NextRow(), "frameOrientation", "I_VQE_LeaderOrientation")
        .Check({0, 0}, "checkSnapOnDirection", SnapOnDirection);

    if (withDimensions)
        BuildDimensionHandles(page.Block(page.NextRow(), "frameDim", "I_DrwDim"));
    BuildAnnotationHandles(page.Block(page.NextRow(), "frameAnnotManip", "I_DrwText"), withDimensions);
}

void ZYB2DBaseOptManipFrm::BuildDimensionHandles(Grid block)
{
    HandleTable table(block, "Dim", "_labelDimCreation", "lblSpaceDim", "_labelDimModification");
    table.Add("ORun", "S_DrwManipTranslation", DimORunCre, DimORunMod);
    table.Add("Blank", "S_DrwManipTranslation", DimBlankCre, DimBlankMod);
    table.Add("Before", "S_DrwManipInsertText", DimBeforeCre, DimBeforeMod);
    table.Add("After", "S_DrwManipInsertText", DimAfterCre, DimAfterMod);
    table.Add("MoveValue", "S_DrwManipMoveValue", DimMoveValueCre, DimMoveValueMod);
    table.Add("MoveDimLine", "S_DrwManipTranslation", DimMoveDimLineCre, DimMoveDimLineMod);
    table.Add("Move2dPart", "S_DrwManipTranslation", DimMove2dPartCre, DimMove2dPartMod);
    table.Add("MoveLeader", "S_DrwManipMoveLeader", DimMoveLeaderCre, DimMoveLeaderMod);
}

void ZYB2DBaseOptManipFrm::BuildAnnotationHandles(Grid block, bool withDatum)
{
    HandleTable table(block, "", "_labelAnnotSelection", "lblSpaceAnnot", "_labelAnnotEdition");
    table.Add("ManipTranslationAnnot", "S_DrwManipTranslation", ManipTranslationAnnotCre, ManipTranslationAnnotMod);
    table.Add("ManipResizeAnnot", "S_DrwManipTranslation", ManipResizeAnnotCre, ManipResizeAnnotMod);
    table.Add("ManipMoveValueAnnot", "S_DrwManipMoveValue", ManipMoveValueAnnotCre, ManipMoveValueAnnotMod);
    table.Add("ManipTranslationLeader", "S_DrwManipTranslation", ManipTranslationLeaderCre, ManipTranslationLeaderMod);
    table.Add("ManipMoveLeaderAnchor", "S_DrwManipMoveLeaderAnchor", ManipMoveLeaderAnchorCre,
              ManipMoveLeaderAnchorMod);
    table.Add("ManipMoveLeader", "S_DrwManipMoveLeader", ManipMoveLeaderCre, ManipMoveLeaderMod);
    if (withDatum)
        table.Add("ManipMovableDatum", "S_DrwManipMovableDatum", ManipMovableDatumCre, ManipMovableDatumMod);
}

void ZYB2DBaseOptManipFrm::Initialize()
{
    _form->Load();
    _form->UpdateWidgets();
}
