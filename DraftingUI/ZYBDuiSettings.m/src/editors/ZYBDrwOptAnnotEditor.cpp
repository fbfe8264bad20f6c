/*
 * Defines the editor of the annotation page by giving `PageEditor` its frame class and the keys to
 * reset, then expands the macro that adds its factory and registration data.
 */
#include "editors/Editor.h"
#include "editors/Factory.h"
#include "pages/ZYBDrwOptAnnotFrm.h"

namespace {

constexpr char const* resetList[] = {
    "DrwTextSnappingOn",        "DrwTextLeadSnappingOn",      "DrwGDTSnappingOn",       "DrwAnnotActivSnap",
    "DrwAnnotSnapMod",          "DrwDittoInvViewScale",       "DrwBalloonAssocMod",     "DrwBalloonAssoc",
    "ZYBDrwResizeTableEdition", "ZYBDrwTableAutoSplit",       "ZYBDrwPreventDittoDrag", "ZYBDrwPreventDittoScale",
    "ZYBDrwAFAskForDelSupport", "ZYBDrwAFOptimizationMode",   "DrwTextRigidPosLink",    "DrwTableRigidPosLink",
    "DrwGDTRigidPosLink",       "DrwTextOnAttachmentPtsOnly",
};

} // namespace

class ZYBDrwOptAnnotEditor final : public drafting::PageEditor<ZYBDrwOptAnnotFrm>
{
    ZYB_DECLARE_CLASS

    ZYBDrwOptAnnotEditor() : PageEditor(resetList) {}

private:
    // Built after the `PageEditor` base and destroyed before it, so it lasts as long as the editor
    // itself.
    drafting::DefaultsInForce _defaults;
};

ZYB_DRW_DEFINE_EDITOR(Annot, 0x9CBC2340, 0x0BFC, 0x11D5, {0x9E, 0xF3, 0x00, 0xD0, 0xB7, 0x51, 0x23, 0x49})
