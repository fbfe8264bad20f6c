#include "ZYB2DBasePrimaryViewFrm.h"

#include "form/Form.h"

using namespace drafting;

ZYB2DBasePrimaryViewFrm::ZYB2DBasePrimaryViewFrm(ZYBDialog* parent)
    : ZYBDlgFrame(parent, "PrimaryViewFrame", ZYBDlgStyles::GridFrame),
      _form(std::make_unique<Form>(*this, "ZYB2DBasePrimaryViewFrm"))
{}

ZYB2DBasePrimaryViewFrm::~ZYB2DBasePrimaryViewFrm() = default;

char* ZYB2DBasePrimaryViewFrm::GetResourceFilename(int index) const
{
    return _form->ResourceFilename(index);
}

void ZYB2DBasePrimaryViewFrm::Build()
{
    Grid const block = _form->Root().Block(0, "toolPrimaryView", "I_StdFrontView");
    _form->Root().StretchColumn(0);

    int row = 0;
    if (DefaultOffsetBetViews.IsOffered()) {
        Control const& label = block.Label({row, 0, 2}, "pLblDefaultOffset");
        block
            .Length({row++, 2}, "spnDefaultOffsetBetViews", DefaultOffsetBetViews,
                    {.maximum = 10000, .step = 10, .stepMode = 1})
            .HelpFrom(label);
    }
    block.Label({row++, 0, 4}, "RefElemSelLabel");
    block.Spacer({row, 0}, "invLbl");
    block.Check({row++, 1, 3}, "chkChangePrimaryViewPlane", ChangePrimaryViewPlane);
    block.Check({row++, 1, 3}, "chkResizeViewBoxOn3D", ResizeViewBoxOn3D);
    if (Manage3DGridLabelDisplay.IsOffered())
        block.Check({row, 0, 3}, "chkManage3DGridLabelDisplay", Manage3DGridLabelDisplay);
}

void ZYB2DBasePrimaryViewFrm::Initialize()
{
    _form->Load();
    _form->UpdateWidgets();
}
