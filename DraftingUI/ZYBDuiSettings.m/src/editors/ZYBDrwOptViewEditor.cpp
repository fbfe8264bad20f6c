/*
 * Defines the editor of the view page, whose frame lives in its own `view` folder. It only
 * supplies `PageEditor` with the frame class and the reset keys, and the macro adds the factory.
 */
#include "editors/Editor.h"
#include "editors/Factory.h"
#include "pages/view/ZYBDrwOptViewFrm.h"

namespace {

// Section, detail, broken, breakout and skin each have a "Linetype" key and a "Thickness" key, in
// separate runs of the list. Only the thickness keys start with "Drw", so one name cannot be
// derived from the other by changing its ending.
constexpr char const* resetList[] = {
    "DrwProject3DPts",      "DrwProject3DSymbol",   "DrwGenFilConfigure",  "GenAxisCreate",
    "GenCenterCreate",      "GenThreadCreate",      "GenFilCreate",        "GenHiddenLines",
    "Gen3DColors",          "GenApplyUncut",        "GenWireFrame",        "GenWireFrameMod",
    "SectionLinetype",      "DetailLinetype",       "BrokenLinetype",      "BreakoutLinetype",
    "SkinLinetype",         "DrwGenerationModeVal", "DrwGenerationForBox", "DrwGenerationForBoxTol",
    "DrwSectionThickness",  "DrwDetailThickness",   "DrwBrokenThickness",  "DrwBreakoutThickness",
    "DrwSkinThickness",     "DrwExactPreview",      "DrwOcclusionCulling", "DrwDefVisuPicture",
    "DrwDefPrintPicture",   "ZYBDrwRasterMod",      "ZYBDrwLODVisuMod",    "ZYBDrwLODPrintMod",
    "ZYBDrwHRVLOD",         "ZYBDrwWOPAnnotLay",    "ZYBDrwDimClipNoShow", "ZYBDrwSelBodyInAss",
    "ZYBDrwGeomOf2DLView",  "DrwGMECreation",       "DrwGenerateRedCross", "DrwSyncUpdate",
    "ViewUpdateStatusData",
};

} // namespace

class ZYBDrwOptViewEditor final : public drafting::PageEditor<ZYBDrwOptViewFrm>
{
    ZYB_DECLARE_CLASS

    ZYBDrwOptViewEditor() : PageEditor(resetList) {}

private:
    drafting::DefaultsInForce _defaults;
};

ZYB_DRW_DEFINE_EDITOR(View, 0x6927ADB9, 0x0074, 0x4D96, {0xA8, 0xD5, 0xBB, 0x93, 0x60, 0x8F, 0x2A, 0xFF})
