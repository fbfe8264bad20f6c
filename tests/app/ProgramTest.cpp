// The plug-in as the program meets it: loaded at run time, each time with fresh process-wide state.

#include "support/Driver.h"

#include <host/drafting/ZYBSketcherSettings.h>
#include <host/objects/ZYBRecord.h>
#include <host/options/ZYBEditor.h>
#include <host/options/ZYBPlugIn.h>
#include <host/options/ZYBSession.h>

#include <QProcess>

#include <dlfcn.h>

namespace {

using testing::HasSubstr;
using testing::Not;

std::string const library = ZYBPlugIn::DefaultPath();

/// The exit status, and all that the command wrote.
std::pair<int, std::string> OutcomeOf(QString const& command, QStringList const& arguments)
{
    QProcess process;
    // Both output channels are merged, so a caller that counts lines or searches for a reason sees
    // standard error as well.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command, arguments);
    EXPECT_TRUE(process.waitForFinished());
    return {process.exitCode(), process.readAll().toStdString()};
}

TEST(PlugIn, ReallyUnloadsAndReleasesTheSketcherSettings)
{
    Sandbox const sandbox;
    ZYBSession session;
    // The callback holds a second reference to the witness, so the count tells whether the
    // settings object still keeps the callback: 2 while the plug-in is loaded, 1 once the callback
    // is destroyed.
    auto const witness = std::make_shared<int>();
    {
        ZYBPlugIn const plugIn(library, session);
        ZYBSketcherSettings::GetSketcherSettings()->AddCallback([witness](auto...) {});
        EXPECT_NE(ZYBUserSettingsManager().CreateEditor("ZYBDrwOptViewEditor"), nullptr);
        EXPECT_EQ(witness.use_count(), 2);
    }
    EXPECT_EQ(witness.use_count(), 1);
    // `RTLD_NOLOAD` loads nothing and returns null unless the library is still resident, which a
    // leftover reference to it would cause.
    EXPECT_EQ(dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_EQ(ZYBUserSettingsManager().CreateEditor("ZYBDrwOptViewEditor"), nullptr);
}

TEST(PlugIn, LinksNoQtAndExportsOnlyItsPublicClasses)
{
    QString const path = QString::fromStdString(library);
    EXPECT_THAT(OutcomeOf("readelf", {"--dynamic", path}).second,
                testing::AllOf(HasSubstr("libZYBHost"), Not(HasSubstr("libQt"))));
    std::string const exports = OutcomeOf("nm", {"--dynamic", "--defined-only", "--demangle", path}).second;
    for (char const* name :
         {"VELDRANT_RUO2_INTERNAL_ZYBDuiSettings", "ZYBIDrwOptPlixEditorFactory_var::__CastTo",
          "CreateTIEZYBIUserSettingsZYBDrwOptAdminEditor",
          "CreateTIEZYBIDrwOptViewEditorFactoryZYBDrwOptViewEditorFactory",
          "ZYB2DBasePrimaryViewFrm::GetSysResizeViewBoxOn3DInfo", "ZYB2DBaseSketcherSettingsAdapt::SetRGB"})
        EXPECT_NE(exports.find(name), exports.npos) << name;
    // The trailing colons match members of the editor but let `ZYBDrwOptGenEditorFactory` pass.
    // The space before `drafting::` matches a symbol that begins with the namespace, as `nm` puts
    // a space before each name, but not one that merely has such a type as its first parameter.
    for (char const* name :
         {"ZYBDrwOptGenEditor::", "ZYBDrwOptDimFrm", "ZYB2DBaseOptGalFrm", "ZYBDrwFrameAnnot", " drafting::"})
        EXPECT_EQ(exports.find(name), exports.npos) << name;
}

TEST(PlugIn, TheEnvironmentAtLoadDecidesThreeDefaults)
{
    Sandbox const sandbox;
    WriteFile(sandbox.UserFile(), R"({"Ruler": 0})");
    ZYBSession session;
    // The `optional` lets the variable end before the editor is made. A plug-in that looked at the
    // environment only then would come too late, and the three values would not show what held at
    // load.
    std::optional<ScopedVariable> variable(std::in_place, "KRV_QTX_IN", "");
    ZYBPlugIn const plugIn(library, session);
    variable.reset();

    auto const editor = ZYBUserSettingsManager().CreateEditor("ZYBDrwOptViewEditor");
    for (char const* key : {"GenAxisCreate", "GenCenterCreate", "GenThreadCreate"}) {
        int value = 0;
        session.Settings().Read(key, value);
        EXPECT_EQ(value, 1) << key;
    }
}

TEST(PlugIn, ARecordingAtTheFirstCallDecidesForGood)
{
    using Mode = ZYBRecord::Mode;
    // Each case gives the recording at the first call, its level, and the `DimSketch` expected
    // later. Only a replay at level 0 turns the default to 0.
    std::tuple<std::optional<Mode>, int, int> const cases[] = {
        {std::nullopt, 0, 1}, {Mode::Capture, 0, 1}, {Mode::Replay, 0, 0}, {Mode::Replay, 1, 1}};
    for (auto const& [mode, level, dimSketch] : cases) {
        Sandbox const sandbox;
        ZYBSession session;
        std::optional<ZYBRecord> record;
        if (mode)
            record.emplace(*mode, ZYBRecord::Levels{{"QuickDimRecord", level}});
        ZYBPlugIn const plugIn(library, session);
        ZYBSketcherSettings::GetSketcherSettings()->GetShowPosition();

        // The situation is now reversed: a recording that was running ends, and where there was
        // none a replay begins. The answers below must still follow the state at the first
        // `GetShowPosition()`, which for the first case means false although a replay is running.
        if (mode)
            record.reset();
        else
            record.emplace(Mode::Replay);
        auto const editor = ZYBUserSettingsManager().CreateEditor("ZYBDrwOptDimEditor");
        editor->ResetToAdminValues();
        // A read that leaves the value alone cannot pass, since -1 is neither expected result.
        int value = -1;
        session.Settings().Read("DimSketch", value);
        EXPECT_EQ(value, dimSketch);
        EXPECT_EQ(ZYBSketcherSettings::GetSketcherSettings()->GetShowPosition(), mode.has_value());
    }
}

TEST(Program, SaysInOneLineWhyItCannotStart)
{
    Sandbox const sandbox;
    auto const expectRefusal = [](QStringList const& arguments, std::string const& reason) {
        auto const [status, output] =
            OutcomeOf(QCoreApplication::applicationDirPath() + "/drafting-options", arguments);
        EXPECT_NE(status, 0);
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1);
    };
    expectRefusal({"/no/plug-in.so"}, "cannot load the plug-in: /no/plug-in.so");
    // Qt takes `-style` and its value for itself, so the complaint must be about `--colour` alone.
    expectRefusal({"-style", "fusion", "--colour"}, "--colour; usage: ");
    expectRefusal({"/no/plug-in.so", "more"}, "more; usage: ");
    for (char const* display : {"", ":54321"}) {
        ScopedVariable const platform("QT_QPA_PLATFORM", ""), x("DISPLAY", display), wayland("WAYLAND_DISPLAY", ""),
            desktop("XDG_SESSION_TYPE", "");
        expectRefusal({}, "there is no display");
        // The offscreen platform needs no display, so the start gets further and fails at the
        // plug-in instead.
        expectRefusal({"-platform", "offscreen", "/no/plug-in.so"}, "cannot load the plug-in");
    }
    // The text breaks off after the colon and is no valid JSON. It is written last so that the
    // refusals above are met without it.
    WriteFile(sandbox.AdminFile(), R"({"locked": )");
    expectRefusal({}, sandbox.AdminFile());
}

} // namespace
