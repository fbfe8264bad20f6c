/*
 * Checks the drawing settings editors at three levels: how their factories register and cast, how
 * an editor answers direct calls, and what a user meets in the options window. The loops build an
 * editor from each page stem and single out the pages that differ, above all Admin. Evidence comes
 * from the session's repository, the sandboxed settings files, the captured log and the sketcher's
 * events. The sketcher settings are reached through static functions, so a scope object clears
 * them when a test ends; the once-only defaults are reset by hand where a test asks about them.
 */
#include "ZYBDrwOptEditorFactories.h"
#include "options/DrwOptionsReset.h"
#include "plugin/Fixture.h"

#include <host/objects/ZYBCommandHeader.h>
#include <host/objects/ZYBDictionary.h>

#include <QTest>

#include <filesystem>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

#define STEM(X) #X,
// The comma in STEM turns the page list into an initialiser. Order counts: the registration test
// compares it index by index with the dictionary, and the event test expects Gal before Geo.
std::vector<std::string> const stems{ZYB_DRW_FOR_EACH_PAGE(STEM)};

// Refuses saving and rolling back with -1, and counts commits so that a test can prove none
// followed the refusal.
struct FailingRepository : ZYBSysSettingRepository {
    using ZYBSysSettingRepository::ZYBSysSettingRepository;

    long SaveRepository(char const*) override { return -1; }
    long Rollback() override { return -1; }
    long Commit(int) override { return ++commits; }

    int commits = 0;
};

bool IsAvailable(char const* command)
{
    return ZYBCommandHeader::GetHeaderFromList(command, 0)->IsAvailable();
}

TEST(Registration, TheTenFactoriesExtendTheSettingsManagerInOrder)
{
    auto const interfaces = ZYBDictionary::InterfacesAddedTo(*ZYBUserSettingsManager::MetaObject());
    // Fatal on a mismatch, because the loop below indexes interfaces up to the size of stems.
    ASSERT_EQ(interfaces.size(), stems.size());
    for (std::size_t page = 0; page < stems.size(); ++page) {
        EXPECT_EQ(interfaces[page]->IsA(), "ZYBIDrwOpt" + stems[page] + "EditorFactory");
        EXPECT_EQ(interfaces[page]->GetFWname(), "DraftingUI");
        EXPECT_EQ(interfaces[page]->GetTypeOfClass(), ENUMTypeOfClass::Interface);
        // The lookup must return the very same object, so two interfaces sharing one class ID
        // would fail here.
        EXPECT_EQ(ZYBDictionary::FindInterface(interfaces[page]->GetClassId()), interfaces[page]);
    }
}

TEST(Registration, AHandleCastsOnAssignmentAndKeepsItsFactoryAlive)
{
    ZYBReference<ZYBBaseUnknown> factory(ZYBDrwOptGenEditorFactory::CreateItself());
    // A cast to the factory interface of another page has to give an empty handle, not a wrongly
    // typed pointer.
    EXPECT_FALSE(ZYBIDrwOptDimEditorFactory_var(factory.get()));
    ZYBIDrwOptGenEditorFactory_var handle;
    handle = factory.get();
    // Drops the first reference. From here the factory lives only if the assignment to the handle
    // took a reference of its own.
    factory.reset();

    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->Support("ZYBDrwOptGenEditor"), 1);
    EXPECT_EQ(handle->Support("ZYBDrwOptDimEditor"), 0);
    Host const host;
    // The name asked for is that of the factory, not of an editor it supports, so nothing may come
    // back.
    EXPECT_EQ(handle->Create("ZYBIDrwOptGenEditorFactory"), nullptr);
    // The result is 1 while the once-only defaults are still due and 0 after an editor has brought
    // them in. The reset then leaves the next test a fresh start.
    EXPECT_EQ(ZYBDrwInitOptionsOnce(), 1) << "the editor that nobody wanted was destroyed";
    ZYBDrwResetOptionsOnce();
}

TEST(Editors, AllButTheAdministrationEditorBringTheDefaultsIntoForce)
{
    for (std::string const& stem : stems) {
        // A new host for each page, so that defaults brought in by one editor cannot pass for the
        // work of the next.
        Host host;
        auto const editor = CreateEditor(stem);
        editor->InitializeFrame(nullptr); // without a page
        // Value gives NaN for a setting without a value, and NaN == 30 is false, which is the
        // result expected for Admin.
        EXPECT_EQ(host.Value("ViewAxisSize") == 30, stem != "Admin") << stem;
        EXPECT_EQ(ZYBDrwInitOptionsOnce(), stem == "Admin") << stem;
        ZYBDrwResetOptionsOnce();
    }
}

TEST(Editors, TellTheSketcherAfterSaveAndCancel)
{
    Host const host;
    auto const events = RecordEvents(*ZYBSketcherSettings::GetSketcherSettings());
    for (std::string const& stem : stems) {
        auto const editor = CreateEditor(stem);
        editor->SaveSettings(nullptr);
        // The markers separate what a save raised from what came after it. The grid and snap pair
        // stands on both sides of the Gal marker, while the last three events appear only after
        // the Geo marker, so saving Geo raises none of them. The list is exact: one extra event
        // from another page fails the test.
        if (stem == "Gal" || stem == "Geo")
            events->push_back("then cancel " + stem);
        editor->CancelSettings(nullptr);
    }
    EXPECT_THAT(*events, ElementsAre("GridModification", "SnapModification", "then cancel Gal", "GridModification",
                                     "SnapModification", "then cancel Geo", "Visu3DUIModification",
                                     "GeomUIModification", "CpltModification"));
}

TEST(Editors, ReportAFailureUnderTheirOwnNameAndStop)
{
    Host host;
    auto const events = RecordEvents(*ZYBSketcherSettings::GetSketcherSettings());
    // Nobody passes this object to the editors; they meet it because it was constructed over the
    // session's settings. Declared after the host, it is destroyed before the settings it refers
    // to.
    FailingRepository failing(host.session.Settings());
    for (std::string const& stem : stems) {
        auto const editor = CreateEditor(stem);
        // The expression must match the whole log, so a second report, or one naming another
        // editor's source file, fails.
        auto const report = MatchesRegex(">> ASSERTION FAILED BOOL IS FALSE:  \\[File: ZYBDrwOpt" + stem +
                                         "Editor.cpp: +[0-9]+\\].<<\n");
        EXPECT_THAT(LogOf([&] { editor->SaveSettings(nullptr); }), report);
        EXPECT_THAT(LogOf([&] { editor->CancelSettings(nullptr); }), report);
    }
    // A refused save or rollback ends the operation: no commit follows, and the sketcher hears
    // nothing.
    EXPECT_EQ(failing.commits, 0);
    EXPECT_THAT(*events, IsEmpty());
}

TEST(Editors, WorkWithoutARepositoryOrTheComponent)
{
    // Only the sketcher scope is set up here. Without a Host there is no session and
    // InitOptionsOnDisk has not run.
    SketcherSettingsScope const sketcher;
    for (std::string const& stem : stems) {
        ZYBDlgFrame parent(nullptr, "parent", 0);
        auto const editor = CreateEditor(stem);
        EXPECT_THAT(LogOf([&] { editor->SaveSettings(nullptr); }), HasSubstr("ON POINTER "));
        EXPECT_THAT(LogOf([&] { editor->CancelSettings(nullptr); }), HasSubstr("ON POINTER "));
        // Admin is the one editor whose reset stays silent without a repository; the others must
        // log something.
        EXPECT_EQ(LogOf([&] { editor->ResetToAdminValues(); }).empty(), stem == "Admin");
        std::string const log = LogOf([&] {
            editor->BuildFrame(&parent);
            editor->InitializeFrame(nullptr);
        });
        EXPECT_EQ(Driver(parent).Has("DrwSet"), stem != "Admin");
        // The missing repository is reported from the source of the page itself, yet its DrwSet
        // frame is still built. Admin neither builds the frame nor logs such a report.
        EXPECT_EQ(log.find("ON POINTER :  [File: ZYBDrwOpt" + stem + "Frm.") != log.npos, stem != "Admin");
    }
}

TEST(AdministrationEditor, ASaveSetsTheAvailabilityOfTheCommands)
{
    Host host({{"DrwOnlyUserDefault", 1}, {"DrwAllowUserDefault", 0}, {"DrwLockBackgroundView", 1}});
    auto const editor = CreateEditor("Admin");
    auto const saveAndAsk = [&] {
        editor->SaveSettings(nullptr);
        return std::array{IsAvailable("DrwStyle"), IsAvailable("DrwSetAsDefault"), IsAvailable("DrwResetDefaults"),
                          IsAvailable("ZYBDrwEditFrame")};
    };
    // With the values 1, 0, 1 the style command and the frame command are barred, and both default
    // commands are open.
    EXPECT_THAT(saveAndAsk(), ElementsAre(false, true, true, false));

    host.session.Settings().Write("DrwOnlyUserDefault", 0.0);
    host.session.Settings().Write("DrwAllowUserDefault", 1.0);
    // Swapping the first two values opens the style command and bars both default commands. The
    // background lock is untouched, so the frame command stays barred.
    EXPECT_THAT(saveAndAsk(), ElementsAre(true, false, false, false));

    for (char const* key : {"DrwOnlyUserDefault", "DrwAllowUserDefault", "DrwLockBackgroundView"})
        host.session.Settings().Write(key, "unreadable");
    // Text cannot be read as a number, and a failed read changes no availability: the answers
    // repeat those of the previous save.
    EXPECT_THAT(saveAndAsk(), ElementsAre(true, false, false, false));
}

TEST(OptionsWindow, CancelEscapeAndTheCloseBoxRollBackEveryPage)
{
    std::function<void(Options&)> const ways[] = {
        [](Options& options) { options.Press(Button::Cancel); },
        [](Options& options) { QTest::keyClick(&options.window, Qt::Key_Escape); },
        [](Options& options) { options.window.close(); },
    };
    for (auto const& leave : ways) {
        Options options("Administration");
        // Edits are made on two pages, so that leaving the window has to undo more than the page
        // on show.
        for (char const* name : {"chkReset", "chkPrevTrueDim", "checkSheetNamesUnicity"})
            options.Click(name);
        options.ShowPage("Generation");
        options.Type("spinnerGenDimSemiAuto", "9");
        leave(options);
        EXPECT_FALSE(options.window.isVisible());
        // The one remaining value is the foreign key that the fixture puts into the user's file.
        EXPECT_EQ(options.session.Settings().UserValues().size(), 1U);
        EXPECT_EQ(options.Changes(), QJsonObject());
    }
}

TEST(OptionsWindow, ResetShowsTheAdministratorsValuesAndCanBeCancelled)
{
    // The administrator gives 5 without locking it, so the user's 9 is in force at first. Reset
    // must show 5 rather than 9 or the typed 77, and GenDim, for which the administrator gives
    // nothing, goes from 1 to off.
    Options options("Generation", {{"GenDimSemiAutoTimeOut", 9}, {"GenDim", 1}},
                    Locks({}, {{"GenDimSemiAutoTimeOut", 5}}));
    options.Type("spinnerGenDimSemiAuto", "77");
    options.Press(Button::Reset);
    EXPECT_EQ(options.Shown("spinnerGenDimSemiAuto"), "5 s");
    EXPECT_EQ(options.Shown("checkGenDim"), "off");
    options.Press(Button::Cancel);
    // Reset is an edit like any other until it is saved, so Cancel brings the 9 back.
    EXPECT_EQ(options.Value("GenDimSemiAutoTimeOut"), 9);
}

TEST(OptionsWindow, AFailedSaveKeepsTheWindowAndTheEditsEvenThoseBeingTyped)
{
    Options const options("Generation");
    options.Type("spinnerGenDimSemiAuto", "7.9");
    std::filesystem::remove(options.UserFile());
    // A directory in place of the user's file makes the save fail.
    std::filesystem::create_directory(options.UserFile());

    LogOf([&] { options.Press(Button::Ok); });
    EXPECT_TRUE(options.window.isVisible());
    EXPECT_THAT(options.Shown("message").toStdString(), HasSubstr(options.UserFile()));

    std::filesystem::remove(options.UserFile());
    // The typed 7.9 survived the failed attempt and is stored as the whole number 7, with no other
    // key changed.
    EXPECT_EQ(options.Save(), QJsonObject({{"GenDimSemiAutoTimeOut", 7}}));
    EXPECT_FALSE(options.window.isVisible());
}

TEST(OptionsWindow, NamesTheAdministratorsMistakesAndNothingElse)
{
    // Each wrong entry breaks one rule: "ruler" has the wrong case, "50" is a text and 0.5 is not
    // whole. "Ruler" is right and must take effect without being mentioned.
    QJsonObject const values{{"ruler", 1},
                             {"Ruler", 1},
                             {"ViewAxisSize", "50"},
                             {"Drw_settings_GridPrimarySpacing", true},
                             {"DrwGVSXmlPlix", 1},
                             {"GenDim", 0.5},
                             {"ZYBDrwTbFrameSetting", QJsonValue()}};
    // A bare sandbox has no user file, so the first pass really is a first start and the second
    // finds what that one left.
    Sandbox const sandbox;
    WriteJson(sandbox.AdminFile(), Locks({"Ruler", "ViewAxisSize", "DimSnap", "gridd"}, values));
    std::string expected;
    for (char const* line :
         {R"(no such setting: "gridd", "ruler".)",
          R"(not a number, so the default applies: "Drw_settings_GridPrimarySpacing", "ViewAxisSize".)",
          R"(not a text, so the default applies: "DrwGVSXmlPlix".)",
          R"(not a whole number, so the default applies: "GenDim", "ZYBDrwTbFrameSetting".)"})
        expected += sandbox.AdminFile() + ": " + line + '\n';

    for (char const* start : {"first start", "later start"}) {
        SCOPED_TRACE(start);
        auto const look = [&] {
            // The session is created inside the lambda so that each pass reads the files anew.
            ZYBSession session;
            SketcherSettingsScope const sketcher;
            ZYBDrwOptionsServices::InitOptionsOnDisk();
            ZYBOptionsWindow window(session);
            Driver const user(window);
            EXPECT_EQ(user.Shown("message").toStdString() + '\n', expected);
            EXPECT_EQ(user.Shown("checkRuler"), "on");
            EXPECT_EQ(user.Shown("editorGridSpacing"), "100 mm");
            EXPECT_EQ(user.Shown("spinnerViewAxisSize"), "30 mm");
            // ViewAxisSize is locked although its value is unusable: the default of 30 shows, and
            // the lock still holds.
            EXPECT_FALSE(user.IsEnabled("spinnerViewAxisSize"));
        };
        // The log must hold the same lines as the window's message, and nothing more.
        EXPECT_EQ(LogOf(look), expected);
    }
}

TEST(OptionsWindow, TellsOfAFileThatWasSetAside)
{
    LogOf([] {
        Sandbox const sandbox;
        // An unclosed brace is not valid JSON. The session must still open, and the message must
        // name the file that was put aside; the end of that name is left open.
        WriteFile(sandbox.UserFile(), "{oops");
        ZYBSession session;
        SketcherSettingsScope const sketcher;
        ZYBOptionsWindow window(session);
        EXPECT_THAT(Driver(window).Shown("message").toStdString(), HasSubstr("DraftingOptions.json.damaged-"));
    });
}

} // namespace
