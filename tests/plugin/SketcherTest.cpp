/*
 * Drives the sketcher settings through their getters and setters and checks where a change shows:
 * in the value served back, in the value under its key and in the events raised. The fixture
 * brings up a host, takes the shared settings object and records the events; the last test does
 * without a repository. The last argument of a setter asks for the event, so tests pass 0 where
 * only the value matters.
 */
#include "ZYBDrwSketcherSettings.h"
#include "plugin/Fixture.h"

#include <host/system/ZYBResult.h>

#include <filesystem>

namespace {

using Settings = ZYBSketcherSettings;
using Color = std::array<unsigned, 3>;
using testing::ElementsAre;
using testing::IsEmpty;

Color DiagnosisColor(Settings& settings, int kind)
{
    // None of the preset colours is 1, 1, 1, so a getter that leaves its outputs untouched is
    // noticed.
    Color color{1, 1, 1};
    settings.GetColorDiagElts(ZYB2DCstDiag{kind}, &color[0], &color[1], &color[2]);
    return color;
}

// The host is a base class and so is complete before the members below ask for the settings
// object.
struct Sketcher : testing::Test, Host {
    Settings& settings = *Settings::GetSketcherSettings();
    std::shared_ptr<std::vector<std::string>> events = RecordEvents(settings);
};

TEST_F(Sketcher, ServesAndStoresEachWholeNumberAndRaisesItsEvent)
{
    struct Case {
        int (Settings::*get)();
        void (Settings::*set)(int, int);
        char const* key;
        int preset;
        std::string event;
        // What each given number is stored as. By default the setting is a switch: 5 is stored as
        // 1, and 0 stays 0.
        std::vector<std::pair<int, int>> givenAndStored{{5, 1}, {0, 0}};
    };
    // The parallel, perpendicular and tangent names share one key, so each getter is paired with
    // the setter of another. Steps below 1 fall back to 10, and a drag mode outside 0 to 2 falls
    // back to 1.
    Case const cases[] = {
        {&Settings::GetGridVisuMode, &Settings::SetGridVisuMode, "Drw_settings_GridDisplay", 1, "Grid"},
        {&Settings::GetGridSnapMode, &Settings::SetGridSnapMode, "Drw_settings_GridSnapPt", 1, "Snap"},
        {&Settings::GetAllowDistortions, &Settings::SetAllowDistortions, "Drw_settings_AllowDistortions", 0, "Grid"},
        {&Settings::GetGridSecStep,
         &Settings::SetGridSecStep,
         "Drw_settings_GridSecondaryStep",
         10,
         "Grid",
         {{1, 1}, {0, 10}}},
        {&Settings::GetGridVSecStep,
         &Settings::SetGridVSecStep,
         "Drw_settings_GridVSecondaryStep",
         10,
         "Grid",
         {{4, 4}, {-1, 10}}},
        {&Settings::GetCreateCenter, &Settings::SetCreateCenter, "Drw_settings_CreateCenter", 1, "GeomUI"},
        {&Settings::GetPosSupports, &Settings::SetPosSupports, "Drw_settings_CpltPosSupport", 1, "Cplt"},
        {&Settings::GetPosHorVertTo, &Settings::SetPosHorVertTo, "Drw_settings_CpltPosHorVertTo", 1, "Cplt"},
        {&Settings::GetDirHorVert, &Settings::SetDirHorVert, "Drw_settings_CpltDirHorVert", 1, "Cplt"},
        {&Settings::GetDirParallel, &Settings::SetDirPerpend, "Drw_settings_CpltDirParPerpTan", 1, "Cplt"},
        {&Settings::GetDirPerpend, &Settings::SetDirTangent, "Drw_settings_CpltDirParPerpTan", 1, "Cplt"},
        {&Settings::GetDirTangent, &Settings::SetDirParallel, "Drw_settings_CpltDirParPerpTan", 1, "Cplt"},
        {&Settings::GetValidateConstraint, &Settings::SetValidateConstraint, "CstCreation", 0, "Cplt"},
        {&Settings::GetDragWithEndPts, &Settings::SetDragWithEndPts, "Drw_settings_DragWithEndPts", 1, "GeomUI"},
        {&Settings::GetDragMode,
         &Settings::SetDragMode,
         "Drw_settings_DragModeR14",
         1,
         "GeomUI",
         {{2, 2}, {3, 1}, {0, 0}, {-1, 1}}},
        {&Settings::GetDragElts, &Settings::SetDragElts, "Drw_settings_DragElts", 1, "GeomUI"},
        {&Settings::GetDiagElts, &Settings::SetDiagElts, "Drw_settings_DiagElts", 1, "GeomUI"},
        {&Settings::GetShowPosition, &Settings::SetShowPosition, "Drw_settings_ShowPosition", 0, "Cplt"},
    };
    for (Case const& test : cases) {
        SCOPED_TRACE(test.key);
        EXPECT_EQ((settings.*test.get)(), test.preset);
        for (auto const& [given, stored] : test.givenAndStored) {
            (settings.*test.set)(given, 0);
            EXPECT_EQ(Value(test.key), stored);
            EXPECT_EQ((settings.*test.get)(), stored);
        }
        (settings.*test.set)(1, 1);
        // Exactly one event shows that the earlier calls with 0 were silent. The exchange empties
        // the list for the next case.
        EXPECT_THAT(std::exchange(*events, {}), ElementsAre(test.event + "Modification"));
        // Without the rollback, the next case on the same key would not find its preset.
        session.Settings().Rollback();
    }
}

TEST_F(Sketcher, ASpacingHasToBePositive)
{
    // NaN is listed because it compares false with everything, so a check for zero or less would
    // let it through.
    for (auto const& [given, stored] : {std::pair(2.5, 2.5), {0, 100}, {-1, 100}, {std::nan(""), 100}}) {
        settings.SetGridPrimSpac(given, 0);
        settings.SetGridVPrimSpac(2 * given, 0);
        EXPECT_EQ(Value("Drw_settings_GridPrimarySpacing"), stored);
        EXPECT_EQ(settings.GetGridPrimSpac(), stored);
        EXPECT_EQ(settings.GetGridVPrimSpac(), stored == given ? 5 : 100);
    }
}

TEST_F(Sketcher, ConstraintsNeedAnAidAndAValidType)
{
    settings.SetCreateConstraint(1, 0);
    // The constraint has to hold while at least one of the four aids is on; it is checked before
    // each is switched off and drops to 0 only after the last.
    for (auto const turnOff : {&Settings::SetPosSupports, &Settings::SetPosHorVertTo, &Settings::SetDirHorVert,
                               &Settings::SetDirParaPerpTan}) {
        EXPECT_EQ(settings.GetCreateConstraint(), 1);
        (settings.*turnOff)(0, 0);
    }
    EXPECT_EQ(settings.GetCreateConstraint(), 0);

    // Only four types are refused; -1 and the numbers up to 39 outside this list count as valid.
    std::vector<int> invalid;
    for (int type = -1; type < 40; ++type)
        if (!settings.GetValidateCstType(ZYB2DCstType{type}))
            invalid.push_back(type);
    EXPECT_THAT(invalid, ElementsAre(1, 2, 4, 10));
}

TEST_F(Sketcher, ColoursArePackedAndOneOutOfRangeChangesNothing)
{
    Color const presets[] = {{0, 0, 0}, {255, 0, 255}, {255, 0, 0}, {128, 0, 0}, {0, 255, 0}, {0, 0, 0}};
    for (int kind = 0; kind <= 5; ++kind) {
        // 256 is one too many for a colour part, so the whole colour is refused and the preset
        // stays.
        settings.SetColorDiagElts(ZYB2DCstDiag{kind}, 0, 0, 256, 1);
        EXPECT_EQ(DiagnosisColor(settings, kind), presets[kind]);
    }
    settings.SetColorConstructElts(300, 0, 0, 1);
    settings.SetColorSmartPick(0, 256, 0, 1);
    EXPECT_THAT(*events, IsEmpty());

    settings.SetColorConstructElts(255, 128, 0, 1);
    settings.SetColorSmartPick(0, 0, 1, 0);
    settings.SetColorDiagElts(ZYB2DCstDiag::NotChanged, 1, 2, 3, 0);
    settings.SetColorDiagElts(ZYB2DCstDiag{7}, 1, 2, 3, 1);
    EXPECT_THAT(*events, ElementsAre("GeomUIModification", "GeomUIModification"));
    EXPECT_EQ(settings.SaveRepository(), 0);
    // Red is in the high byte and blue in the low one: 255, 128, 0 becomes 0xFF8000. Kind 7 leaves
    // no key behind.
    EXPECT_EQ(Changes(), QJsonObject({{"Drw_settings_ColorConstructElts", 0xFF8000},
                                      {"Drw_settings_ColorSmartPick", 1},
                                      {"Drw_settings_ColorDiagNotChangedElts", 0x010203}}));

    Color color{7, 7, 7};
    // One null pointer makes the getter write nothing, not even through the two valid pointers.
    settings.GetColorSmartPick(&color[0], nullptr, &color[2]);
    EXPECT_EQ(color, (Color{7, 7, 7}));
    settings.GetColorConstructElts(&color[0], &color[1], &color[2]);
    EXPECT_EQ(color, (Color{255, 128, 0}));
}

TEST_F(Sketcher, AFailedSaveIsAFailure)
{
    settings.SetDragMode(2, 0);
    std::filesystem::remove(UserFile());
    // A directory under the file's name makes it impossible to write the file there.
    std::filesystem::create_directory(UserFile());
    EXPECT_EQ(settings.SaveRepository(), ZYBResult::Failure);
}

TEST(SketcherWithoutRepository, ServesDefaultsAndStillRaisesEvents)
{
    SketcherSettingsScope const scope;
    Settings& settings = *ZYBDrwSketcherSettings::GetSketcherSettings();
    auto const events = RecordEvents(settings);
    settings.SetGridSecStep(3, 1);
    settings.SetColorDiagElts(ZYB2DCstDiag::OverDefined, 1, 2, 3, 1);
    // The step was not kept, as there is nowhere to store it, yet its event went out. The colour
    // setter raised none.
    EXPECT_EQ(settings.GetGridSecStep(), 10);
    EXPECT_THAT(*events, ElementsAre("GridModification"));
}

} // namespace
