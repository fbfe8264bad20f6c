/*
 * Defines the editor of the geometry page, which passes `PageEditor` its reset keys and a list of
 * sketcher modification names. The factory code at the end comes from the macro.
 */
#include "editors/Editor.h"
#include "editors/Factory.h"
#include "pages/ZYBDrwOptGeoFrm.h"

#include <host/drafting/ZYBSketcherSettings.h>

namespace {

// The constraint colour is listed as three keys, "CstColorR", "CstColorG" and "CstColorB", which
// have to stay together for the whole colour to be reset.
constexpr char const* resetList[] = {
    "CstCreation",
    "CstVisu",
    "CstRefSize",
    "CstColorR",
    "CstColorG",
    "CstColorB",
    "CstVisuHori",
    "CstVisuVerti",
    "CstVisuPara",
    "CstVisuPerpen",
    "CstVisuConcen",
    "CstVisuCoinci",
    "CstVisuTangen",
    "CstVisuSym",
    "DrwEndPtsDuplGenGeom",
    "Drw_settings_CreateCenter",
    "Drw_settings_DragElts",
    "Drw_settings_ShowPosition",
    "Drw_settings_DiagElts",
    "Drw_settings_DragModeR14",
    "Drw_settings_DragWithEndPts",
    "Drw_settings_CpltPosSupport",
    "Drw_settings_CpltPosHorVertTo",
    "Drw_settings_CpltDirParPerpTan",
    "Drw_settings_CpltDirHorVert",
    "Drw_settings_ColorDiagOverDefinedElts",
    "Drw_settings_ColorDiagNotConsistentElts",
    "Drw_settings_ColorDiagNotChangedElts",
    "Drw_settings_ColorDiagWellDefinedElts",
    "Drw_settings_ColorConstructElts",
    "Drw_settings_ColorSmartPick",
};

// Handed over as `afterCancel` only. `afterSave` is left at its default, unlike in the general
// page's editor, which sets both.
std::vector<char const*> SketchingAids()
{
    return {ZYBSketcherSettings::Visu3DUIModification(), ZYBSketcherSettings::GeomUIModification(),
            ZYBSketcherSettings::CpltModification()};
}

} // namespace

class ZYBDrwOptGeoEditor final : public drafting::PageEditor<ZYBDrwOptGeoFrm>
{
    ZYB_DECLARE_CLASS

    ZYBDrwOptGeoEditor() : PageEditor(resetList, {.afterCancel = SketchingAids()}) {}

private:
    drafting::DefaultsInForce _defaults;
};

ZYB_DRW_DEFINE_EDITOR(Geo, 0x887721E7, 0xDDFC, 0x0000, {0x02, 0x80, 0x03, 0x0B, 0xF0, 0x00, 0x00, 0x00})
