/*
 * Checks what a session start does to the drafting options on disk, and how the folder list for
 * title blocks is built and searched. The start tests set up a sandbox or host first and then
 * compare the user's file with what is expected. The folder tests change environment variables and
 * the working directory, which belong to the whole process.
 */
#include "options/DrwOptionsReset.h"
#include "options/ZYBDrwDirectoryList.h"
#include "plugin/Fixture.h"

#include <filesystem>

namespace {

TEST(Initialisation, AFirstStartSavesTheDefaults)
{
    Sandbox const sandbox;
    WriteJson(sandbox.AdminFile(), Locks({}, {{"Ruler", 1}}));
    ZYBSession const session;
    SketcherSettingsScope const sketcher;
    ZYBDrwOptionsServices::InitOptionsOnDisk();

    QJsonObject const saved = ReadJson(sandbox.UserFile());
    EXPECT_EQ(saved.size(), 257);
    QJsonObject const samples{{"Ruler", 1},
                              {"Drw_settings_GridPrimarySpacing", 100},
                              {"BackgroundColorRed", 1},
                              {"Drw_settings_ColorDiagWellDefinedElts", 0x00FF00},
                              {"DrwFrameAndTitleBlockFile", "Drawing_Titleblock_Sample1.ZYBScript"},
                              {"DrwFrameAndTitleBlockPath", ""},
                              {"GenAxisCreate", 0},
                              {"DimSketch", 1},
                              {"Plix_LimitThickBold", 0.2}};
    for (QString const& key : samples.keys())
        EXPECT_EQ(saved[key], samples[key]) << key.toStdString();
}

TEST(Initialisation, ALaterStartWritesNothingButInstallsTheSketcherSettings)
{
    Host const host({{"Drw_settings_GridSecondaryStep", 4}});
    EXPECT_EQ(host.Changes(), QJsonObject());
    EXPECT_EQ(ZYBSketcherSettings::GetSketcherSettings()->GetGridSecStep(), 4);
}

TEST(Initialisation, WithoutARepositoryItIsTriedAgain)
{
    // Without a repository the call returns 0 and does not use up its one chance: with a host it
    // gives 1, and only then 0 for good. The final reset gives the chance back to later tests.
    SketcherSettingsScope const sketcher;
    EXPECT_EQ(ZYBDrwInitOptionsOnce(), 0);
    Host const host;
    EXPECT_EQ(ZYBDrwInitOptionsOnce(), 1);
    EXPECT_EQ(ZYBDrwInitOptionsOnce(), 0);
    ZYBDrwResetOptionsOnce();
}

TEST(TitleBlockFolder, ListsTheScriptFoldersThatExist)
{
    Sandbox const root;
    std::string const a = root.Path("a"), b = root.Path("b"), scripts = "/VBScript/FrameTitleBlock";
    for (std::string const& folder : {a, b, root.Path("cwd")})
        std::filesystem::create_directories(folder + scripts);
    ScopedVariable const reference("B", b), nothing("NOTHING", "");
    auto const workingDirectory = std::filesystem::current_path();
    // The working directory has a script folder too, so an empty entry taken as a relative path
    // would show up in the results.
    std::filesystem::current_path(root.Path("cwd"));

    // In the fourth case the blanks go, ${B} becomes b, and a\\..\a/ shrinks to a.
    std::pair<std::string, std::string> const cases[] = {
        {"", ""},
        {root.Path("missing;") + b, b + scripts},
        {b + ";" + a, b + scripts + ";" + a + scripts},
        {"  ${B} ;" + a + "\\\\..\\a/", b + scripts + ";" + a + scripts},
        {";;" + a + "; ;$NOTHING;", a + scripts},
    };
    for (auto const& [variable, expected] : cases) {
        ScopedVariable const installation("ZYBInstallPath", variable);
        EXPECT_EQ(LogOf([&, &expected = expected] { EXPECT_EQ(ZYBDrwGetDefaultTitleBlockFolder().Text(), expected); }),
                  "");
    }
    std::filesystem::current_path(workingDirectory);
}

TEST(TitleBlockFolder, ListEntriesMatchByTheirRelativePart)
{
    ZYBDrwDirectoryList list(3), unwanted;
    for (char const* part : {"x", "y", "x"})
        list.Append({"/one", part});
    // Positions count from 1 and the search starts at the given one: x stands at 1 and 3, so from
    // 2 it finds 3, and from 4 it gives 0.
    EXPECT_EQ(list.Locate({"/other", "x"}, 2), 3);
    EXPECT_EQ(list.Locate({"/one", "x"}, 4), 0);

    unwanted.Append({"/other", "x"});
    unwanted.Append({"/one", "z"});
    EXPECT_EQ(list.RemoveList(unwanted), 1);
    EXPECT_EQ(list[1]->FullPath().Text(), "/one/y");
}

} // namespace
