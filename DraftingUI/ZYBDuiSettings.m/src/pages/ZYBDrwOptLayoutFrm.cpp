#include "pages/ZYBDrwOptLayoutFrm.h"

#include "form/Form.h"
#include "options/DrwOptionsReset.h"

using namespace drafting;

ZYBDrwOptLayoutFrm::ZYBDrwOptLayoutFrm(ZYBDialog* parent, ZYBString const& name)
    : ZYBDlgFrame(parent, name, ZYBDlgStyles::GridFrame), _form(std::make_unique<Form>(*this, "ZYBDrwOptLayoutFrm"))
{}

ZYBDrwOptLayoutFrm::~ZYBDrwOptLayoutFrm() = default;

char* ZYBDrwOptLayoutFrm::GetResourceFilename(int index) const
{
    return _form->ResourceFilename(index);
}

void ZYBDrwOptLayoutFrm::Build()
{
    Grid& page = _form->Root();

    Grid const view = page.Block(0, "frameView", "I_DrwView");
    view.Check({0, 0}, "checkViewName", ViewName);
    view.Check({0, 1}, "checkViewScale", ViewScale);
    view.Check({1, 0, 2}, "checkViewFrame", ViewFrame);
    view.Check({2, 0, 2}, "checkGenPropa", GenPropagation);
    view.Check({3, 0, 2}, "checkViewOrient", ViewOrientation);
    view.Check({4, 0, 2}, "checkStrictPos", StrictPositioning);

    Grid const sheet = page.Block(1, "frameSheet", "I_DrwSheet");
    sheet.Check({0, 0, 2}, "backgroundInSheetCBtn", BackgroundViewToCopy);
    sheet.Label({1, 0}, "lblRefSheet");
    sheet.LockFrame({1, 1}, "_frameRefSheet", SourceSheetType)
        .Radios(SourceSheetType, {{{0, 1}, "firstSheetRBtn", 1}, {{1, 1}, "diskSheetRBtn", 2}})
        .Otherwise(1)
        .EnabledWhen(BackgroundViewToCopy);

    Grid const titleBlock = page.Block(2, "frameTitleBlock", "I_DrwFrameTitleBlock");
    titleBlock.Label({0, 0, 2}, "FrameAndTitleBlockLabel");
    titleBlock.Spacer({1, 0}, "lblInv");
    titleBlock.Add<TextControl>({1, 1}, "FrameAndTitleBlockPath", FrameAndTitleBlockPath, 25);

    Grid const callout = page.Block(3, "frameCallout");
    callout.Label({0, 0, 2}, "lbl");
    callout.Spacer({1, 0}, "lblInv");
    callout.Check({1, 1}, "checkIndepSize", CalloutSize);
}

void ZYBDrwOptLayoutFrm::Initialize()
{
    _form->Load();
    if (FrameAndTitleBlockPath.Value().IsEmpty())
        FrameAndTitleBlockPath.Assume(ZYBDrwGetDefaultTitleBlockFolder());
    _form->UpdateWidgets();
}
