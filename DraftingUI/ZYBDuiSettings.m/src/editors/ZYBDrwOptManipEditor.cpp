/*
 * Defines the editor of the manipulator page. Unlike the other plain page editors it sets a second
 * template argument of `PageEditor`, `withDimensions`, to 1.
 */
#include "editors/Editor.h"
#include "editors/Factory.h"
#include "pages/ZYBDrwOptManipFrm.h"

namespace {

// After the first five keys the list runs in pairs, one name ending in "Cre" and one in "Mod",
// fifteen pairs in all. A new manipulator of this kind needs both entries, or one half of its pair
// is left out of the reset.
constexpr char const* resetList[] = {
    "ManipRefSize",
    "ManipZoom",
    "RotSnapAngle",
    "RotSnapAuto",
    "SnapOnDirectionSetting",
    "ORunCre",
    "ORunMod",
    "BlankingCre",
    "BlankingMod",
    "BeforeCre",
    "BeforeMod",
    "AfterCre",
    "AfterMod",
    "MoveValueCre",
    "MoveValueMod",
    "MoveDimLineCre",
    "MoveDimLineMod",
    "Move2dPartCre",
    "Move2dPartMod",
    "MoveLeaderCre",
    "MoveLeaderMod",
    "ManipTranslationAnnotCre",
    "ManipTranslationAnnotMod",
    "ManipResizeAnnotCre",
    "ManipResizeAnnotMod",
    "ManipMoveValueAnnotCre",
    "ManipMoveValueAnnotMod",
    "ManipTranslationLeaderCre",
    "ManipTranslationLeaderMod",
    "ManipMoveLeaderAnchorCre",
    "ManipMoveLeaderAnchorMod",
    "ManipMoveLeaderCre",
    "ManipMoveLeaderMod",
    "ManipMovableDatumCre",
    "ManipMovableDatumMod",
};

} // namespace

class ZYBDrwOptManipEditor final : public drafting::PageEditor<ZYBDrwOptManipFrm, /*withDimensions=*/1>
{
    ZYB_DECLARE_CLASS

    ZYBDrwOptManipEditor() : PageEditor(resetList) {}

private:
    drafting::DefaultsInForce _defaults;
};

ZYB_DRW_DEFINE_EDITOR(Manip, 0x19C2A26C, 0x9932, 0x11D4, {0x90, 0x8F, 0x00, 0x06, 0x29, 0xEE, 0x41, 0xE2})
