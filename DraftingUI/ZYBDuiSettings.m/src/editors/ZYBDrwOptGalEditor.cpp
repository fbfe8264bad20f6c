/*
 * Defines the editor of the general page. Besides its reset keys it gives `PageEditor` two
 * sketcher modification names, for use after a save as well as after a cancel.
 */
#include "editors/Editor.h"
#include "editors/Factory.h"
#include "pages/ZYBDrwOptGalFrm.h"

#include <host/drafting/ZYBSketcherSettings.h>

namespace {

constexpr char const* resetList[] = {
    "Ruler",
    "BackgroundColorRed",
    "BackgroundColorGreen",
    "BackgroundColorBlue",
    "GraduatedColor",
    "BackgroundColorRedDitto",
    "BackgroundColorBlueDitto",
    "BackgroundColorGreenDitto",
    "GraduatedColorDitto",
    "ViewReferential",
    "ViewRefZoom",
    "ViewAxisSize",
    "TreeParameters",
    "TreeFormulas",
    "Drw_settings_GridDisplay",
    "Drw_settings_GridSnapPt",
    "Drw_settings_GridPrimarySpacing",
    "Drw_settings_GridSecondaryStep",
    "Drw_settings_AllowDistortions",
    "Drw_settings_GridVPrimarySpacing",
    "Drw_settings_GridVSecondaryStep",
    "HideWhenStartWkb",
    "DrwPaperLengthUnit",
    "DrwFeatUnderView",
};

// The names come from calls and not from literals, so the list is made when an editor is
// constructed. It is called once for each of the two options, which gives each its own vector, but
// the vectors hold bare pointers to strings owned elsewhere.
std::vector<char const*> GridAndSnap()
{
    return {ZYBSketcherSettings::GridModification(), ZYBSketcherSettings::SnapModification()};
}

} // namespace

class ZYBDrwOptGalEditor final : public drafting::PageEditor<ZYBDrwOptGalFrm>
{
    ZYB_DECLARE_CLASS

    ZYBDrwOptGalEditor() : PageEditor(resetList, {.afterSave = GridAndSnap(), .afterCancel = GridAndSnap()}) {}

private:
    drafting::DefaultsInForce _defaults;
};

ZYB_DRW_DEFINE_EDITOR(Gal, 0x8877227B, 0x1ABD, 0x0000, {0x02, 0x80, 0x03, 0x0B, 0xF0, 0x00, 0x00, 0x00})
