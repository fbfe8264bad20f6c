/*
 * Defines the editor of the page built by `ZYBDrwOptPlixFrm`: it hands `PageEditor` the keys to
 * reset and has the macro generate the factory that creates it.
 */
#include "editors/Editor.h"
#include "editors/Factory.h"
#include "pages/ZYBDrwOptPlixFrm.h"

namespace {

constexpr char const* resetList[] = {
    "ImportCenterEndPoints",
    "ConvertDimensionAsGraphic",
    "ConvertBalloonAsGraphic",
    "ConvertOtherAnnotAsGraphic",
    "ExplodeDitto",
    "DrwExplodeSymbolo",
    "DrwBlinkRed",
    "DrwGVSXmlPlix",
    "DrwAllDetailOneSheet",
    "Plix_LimitThickBold",
};

} // namespace

class ZYBDrwOptPlixEditor final : public drafting::PageEditor<ZYBDrwOptPlixFrm>
{
    ZYB_DECLARE_CLASS

    ZYBDrwOptPlixEditor() : PageEditor(resetList) {}

private:
    drafting::DefaultsInForce _defaults;
};

ZYB_DRW_DEFINE_EDITOR(Plix, 0x8D4D5999, 0xC746, 0x0000, {0x02, 0x80, 0x03, 0x0B, 0xF0, 0x00, 0x00, 0x00})
