/*
 * Edits the administration page, whose values are spread over three stores that have to be reset,
 * saved and cancelled together. The settings controller is fetched once with the editor and may be
 * null, so the methods test it before use. Each override deals with the stores that `PageEditor`
 * is not handed here and leaves the rest to the base method. Saving also makes the locked commands
 * unavailable, or available again, in the running session.
 */
#include "editors/Editor.h"
#include "editors/Factory.h"
#include "pages/ZYBDrwOptAdminFrm.h"
#include "support/DraftingComponent.h"

#include <host/objects/ZYBCommandHeader.h>

namespace {

// Only the keys handed to `PageEditor` stand here. The switches of the drafting-settings component
// and the older key are reset separately in `ResetToAdminValues`.
constexpr char const* resetList[] = {
    "SheetNameUnicitySetting",         "ViewNameUnicitySetting",
    "ViewNameUnicityScopeSetting",     "DistinguishCodeInUnicitySetting",
    "DistinguishCaseInUnicitySetting", "ZYBDrwTbFontNameSetting",
    "ZYBDrwTbFontSizeSetting",         "ZYBDrwTbBoldSetting",
    "ZYBDrwTbItalicSetting",           "ZYBDrwTbUnderOverLineSetting",
    "ZYBDrwTbStrikeThroughSetting",    "ZYBDrwTbJustificationSetting",
    "ZYBDrwTbAnchorPointSetting",      "ZYBDrwTbFrameSetting",
    "ZYBDrwTbSymbolSetting",           "ZYBDrwTbDimensionLineSetting",
    "ZYBDrwTbTolerancesSetting",       "ZYBDrwTbNumDispDescSetting",
    "ZYBDrwTbPrecisionSetting",        "ZYBDrwTbColorSetting",
    "ZYBDrwTbThicknessSetting",        "ZYBDrwTbLineTypeSetting",
    "ZYBDrwTbPointTypeSetting",        "ZYBDrwTbPatternSetting",
};

// A single pointer rather than an array: the reset call takes its address and a count of 1.
constexpr char const* olderResetKey = "PreventTrueDimension";

using Switches = ZYBIDrwDraftingSettingAtt;

/// A switch that cannot be read leaves its commands as they are: it may well be forbidding them.
void ApplyToCommands(Switches& switches, long (Switches::*read)(unsigned char&),
                     std::initializer_list<char const*> commands)
{
    unsigned char forbidden = 0;
    if ((switches.*read)(forbidden) < 0)
        return;
    for (char const* name : commands) {
        // A command may have no header, so null is skipped. The availability is compared first, so
        // a header already in the wanted state is not touched.
        ZYBCommandHeader* header = ZYBCommandHeader::GetHeaderFromList(name, 0);
        if (header && forbidden && header->IsAvailable())
            header->BecomeUnavailable();
        else if (header && !forbidden && !header->IsAvailable())
            header->BecomeAvailable();
    }
}

void ResetSwitches(ZYBORSettingController& controller)
{
// Turns each entry of the switch list into its name as a string, so a switch added to
// `ZYB_DRAFTING_SWITCHES` is reset here without further change.
#define SWITCH_NAME(Name, Type, key) #Name,
    ZYBUnicodeString const names[] = {ZYB_DRAFTING_SWITCHES(SWITCH_NAME)};
    // The array belongs to this function and must be freed after the call; if it cannot be built,
    // the switches stay as they are.
    if (ZYBSafeArrayVariant* array = BuildSafeArrayVariant(names, std::size(names))) {
        controller.ResetToAdminValuesByName(*array);
        FreeVariantSafeArray(array);
    }
}

} // namespace

/// Its page has three stores: the host's drafting-settings component, the older settings interface and the
/// repository.
class ZYBDrwOptAdminEditor final : public drafting::PageEditor<ZYBDrwOptAdminFrm, /*iAdmin=*/1, /*iNoStyle=*/0>
{
    ZYB_DECLARE_CLASS

    ZYBDrwOptAdminEditor() : PageEditor(resetList) {}

    void BuildFrame(ZYBDialog* parent) override
    {
        // Without the controller the page is not built at all.
        if (_controller)
            PageEditor::BuildFrame(parent);
    }

    void ResetToAdminValues() override
    {
        if (_controller)
            ResetSwitches(*_controller);
        // The base reset depends on this repository: if it does not open, neither the older key
        // nor the keys of `resetList` are reset.
        if (ZYBSettingRepository* older = drafting::OpenOlderRepository()) {
            older->ResetToAdminValues(&olderResetKey, 1);
            PageEditor::ResetToAdminValues();
        }
    }

    void SaveSettings() override
    {
        if (auto const switches = drafting::InstantiateDraftingSettings<Switches>()) {
            ApplyToCommands(*switches, &Switches::GetLockUserDefault, {"DrwStyle"});
            // One switch governs both commands, so they become available or unavailable together.
            ApplyToCommands(*switches, &Switches::GetPreventSetAsDefault, {"DrwSetAsDefault", "DrwResetDefaults"});
            ApplyToCommands(*switches, &Switches::GetPreventBackgroundAccess, {"ZYBDrwEditFrame"});
            if (_controller)
                _controller->SaveRepository();
        }
        PageEditor::SaveSettings();
    }

    void CancelSettings() override
    {
        // Undoes the component's pending changes before the base class cancels its own part.
        if (_controller)
            _controller->Rollback();
        PageEditor::CancelSettings();
    }

private:
    ZYBReference<ZYBORSettingController> _controller = drafting::InstantiateDraftingSettings<ZYBORSettingController>();
};

ZYB_DRW_DEFINE_EDITOR(Admin, 0x4C7B7FE0, 0x40DE, 0x11D6, {0xBE, 0xAD, 0x00, 0x03, 0x47, 0xC7, 0xF2, 0xD5})
