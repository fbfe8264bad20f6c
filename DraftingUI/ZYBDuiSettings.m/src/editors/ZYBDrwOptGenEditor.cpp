/*
 * Defines the editor of the generation page: `PageEditor` does the work, using the frame class and
 * reset keys given here, and the macro supplies the factory.
 */
#include "editors/Editor.h"
#include "editors/Factory.h"
#include "pages/ZYBDrwOptGenFrm.h"

namespace {

constexpr char const* resetList[] = {
    "GenDim",     "GenDimFilter",          "GenDimAutoPos",        "GenDimAutoTrans",
    "GenDimAnal", "GenDimSemiAutoTimeOut", "GenBalloonByInstance", "DrwGenDimFromPart",
};

} // namespace

class ZYBDrwOptGenEditor final : public drafting::PageEditor<ZYBDrwOptGenFrm>
{
    ZYB_DECLARE_CLASS

    ZYBDrwOptGenEditor() : PageEditor(resetList) {}

private:
    drafting::DefaultsInForce _defaults;
};

ZYB_DRW_DEFINE_EDITOR(Gen, 0x0887720A, 0x39F2, 0x0000, {0x02, 0x80, 0x03, 0x0B, 0xF0, 0x00, 0x00, 0x00})
