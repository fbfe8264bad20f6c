#include "pages/ZYBDrwOptGenFrm.h"

#include "form/Form.h"

using namespace drafting;

ZYBDrwOptGenFrm::ZYBDrwOptGenFrm(ZYBDialog* parent, ZYBString const& name)
    : ZYBDlgFrame(parent, name, ZYBDlgStyles::GridFrame), _form(std::make_unique<Form>(*this, "ZYBDrwOptGenFrm"))
{}

ZYBDrwOptGenFrm::~ZYBDrwOptGenFrm() = default;

char* ZYBDrwOptGenFrm::GetResourceFilename(int index) const
{
    return _form->ResourceFilename(index);
}

void ZYBDrwOptGenFrm::Build()
{
    Grid const dimensions = _form->Root().Block(0, "frameGenDim", "I_GenDim");
    auto const forExactViews = [this] { return _exactViews; };
    dimensions.Check({0, 0, 2}, "checkGenDim", GenDim).EnabledWhen(forExactViews);
    dimensions.Check({1, 0, 2}, "checkGenDimFilter", GenDimFilter).EnabledWhen(forExactViews);
    dimensions.Check({2, 0, 2}, "checkGenDimAutoPos", GenDimAutoPos).EnabledWhen(forExactViews);
    dimensions.Check({3, 0, 2}, "checkGenDimAutoTrans", GenDimAutoTrans).EnabledWhen(forExactViews);
    dimensions.Check({4, 0, 2}, "checkGenDimAnal", GenDimAnal).EnabledWhen(forExactViews);
    dimensions.Check({5, 0, 2}, "checkGenDimFromPart", GenDimFromPart).EnabledWhen(forExactViews);
    Control const& pause = dimensions.Label({6, 0}, "labelGenDimSemiAuto");
    dimensions
        .Add<SecondsControl>({6, 1}, "spinnerGenDimSemiAuto", GenDimSemiAutoTimeOut,
                             Range{.minimum = 1, .maximum = 300, .width = 3})
        .HelpFrom(pause)
        .EnabledWhen(forExactViews);

    Grid const balloons = _form->Root().Block(1, "frameGenBal", "I_DrwGenballoon");
    balloons.Check({0, 0}, "checkGenBalloonByInstance", GenBalloonByInstance);
}

void ZYBDrwOptGenFrm::Initialize()
{
    _form->Load();
    _exactViews = Store(_repository).Peek("DrwGenerationModeVal", 0) == 0;
    _form->UpdateWidgets();
}
