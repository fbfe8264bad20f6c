/*
 * Defines the editor of the layout page from its frame class and reset keys; resetting, saving and
 * cancelling are inherited from `PageEditor` unchanged, and the macro adds the factory.
 */
#include "editors/Editor.h"
#include "editors/Factory.h"
#include "pages/ZYBDrwOptLayoutFrm.h"

namespace {

constexpr char const* resetList[] = {
    "ViewName",
    "ViewScale",
    "ViewFrame",
    "ViewOrientation",
    "GenPropagation",
    "SourceSheetType",
    "BackgroundViewToCopy",
    "DrwFrameAndTitleBlockPath",
    "DrwCalloutSize",
    "ZYBDrwStrictPositioning",
};

} // namespace

class ZYBDrwOptLayoutEditor final : public drafting::PageEditor<ZYBDrwOptLayoutFrm>
{
    ZYB_DECLARE_CLASS

    ZYBDrwOptLayoutEditor() : PageEditor(resetList) {}

private:
    drafting::DefaultsInForce _defaults;
};

ZYB_DRW_DEFINE_EDITOR(Layout, 0xCDE51C0E, 0xA282, 0x11D3, {0xB8, 0x03, 0x00, 0x08, 0xC7, 0x3F, 0x24, 0x38})
