/*
 * Tests the layer between the repository and the option pages: encodings that turn stored values
 * into integers, switches and colours, and the pages that use them. Most cases prepare settings
 * through a Host, open a Store on the repository and then check the return code, the logged text
 * and the output variables together. Other cases leave the repository or the component out to see
 * which calls report and which fall back. The rest cover the format of a report, saturating
 * truncation and the base pages on their own accessors.
 */
#include "form/Attributes.h"
#include "pages/ZYB2DBaseOptGalFrm.h"
#include "pages/ZYB2DBaseOptGeoFrm.h"
#include "pages/ZYBDrwFrameAnnot.h"
#include "pages/ZYBDrwOptAdminFrm.h"
#include "pages/ZYBDrwOptDimFrm.h"
#include "plugin/Fixture.h"
#include "support/Numbers.h"

namespace {

using namespace drafting;
using testing::HasSubstr;
using Rgb3 = std::array<int, 3>;

/// Expects the operation to fail as accessors do, with that text in the log.
void ExpectReport(char const* text, std::function<long()> const& operation)
{
    // The inner check runs while the log is being captured, so one call of the operation proves
    // both the code and the text.
    EXPECT_THAT(LogOf([&] { EXPECT_EQ(operation(), ZYBResult::Unexpected) << text; }), HasSubstr(text));
}

TEST(Encodings, SayHowTheRepositoryRefusedAndLeaveTheOutputAlone)
{
    // The name "locked" has a lock but no value. That is enough for a write to be refused as such
    // instead of as undeclared.
    Host const host({{"text", "a"}, {"real", 1.5}}, Locks({"locked"}));
    Store const store(OpenRepository());
    int value = 7;
    ZYBSettingInfo info;
    ExpectReport(" : Read fails on checking error [", [&] { return Integer{"text"}.Get(store, value); });
    ExpectReport(" : Read fails: undeclared attribute [", [&] { return Integer{"none"}.Get(store, value); });
    ExpectReport(" : Write fails [", [&] { return Integer{"locked"}.Set(store, 1); });
    ExpectReport(" : Write fails on checking error [", [&] { return Real{"real"}.Set(store, std::nan("")); });
    ExpectReport(" : Write fails: undeclared attribute [", [&] { return Integer{"none"}.Set(store, 1); });
    ExpectReport("BOOL IS FALSE", [&] { return Integer{"none"}.Info(store, info); });
    ExpectReport("ON POINTER ", [&] { return Integer{"text"}.Get(Store(nullptr), value); });
    // None of the failed reads above may touch the output.
    EXPECT_EQ(value, 7);
}

TEST(Encodings, AColourOutOfRangeIsNeitherWrittenNorDelivered)
{
    Host host({{"CR", 1}, {"CG", 2}, {"CB", 300}, {"packed", 0}});
    Store const store(OpenRepository());
    Rgb3 color{9, 9, 9};
    // 300 lies outside 0 to 255. The red 1 and green 2 are readable, yet they are not delivered
    // either: the colour stays 9, 9, 9.
    ExpectReport("BOOL IS FALSE", [&] { return IntColor{"C"}.Get(store, color[0], color[1], color[2]); });
    ExpectReport("BOOL IS FALSE", [&] { return IntColor{"C"}.Set(store, 5, 256, 5); });
    ExpectReport("BOOL IS FALSE", [&] { return PackedColor{"packed"}.Set(store, -1, 0, 0); });
    EXPECT_EQ(color, (Rgb3{9, 9, 9}));
    // Red was a valid 5 in the refused call, so a 1 here shows that all components are checked
    // before the first is written.
    EXPECT_EQ(host.Value("CR"), 1);
    EXPECT_EQ(host.Value("packed"), 0);
}

TEST(Encodings, FloatColoursRoundTripAndServeTheComponentsThatWork)
{
    Host host({{"r", 0.5}, {"g", 0}, {"b", 1e30}}, Locks({"locked"}));
    Store const store(OpenRepository());
    Rgb3 color{9, 9, 9};
    ExpectReport("BOOL IS FALSE", [&] {
        return FloatColor{"r", "none", "b"}.Get(store, color[0], color[1], color[2]);
    });
    // 0.5 of 255 is 127.5 and is cut to 127, the undeclared green becomes 0, and 1e30 saturates.
    // The call reports failure but still delivers all three.
    EXPECT_EQ(color, (Rgb3{127, 0, INT_MAX}));
    ExpectReport("BOOL IS FALSE", [&] { return FloatColor{"r", "locked", "b"}.Set(store, 0, 0, 255); });
    // The refused green does not stop blue from being written: 255 is stored as 1.
    EXPECT_EQ(host.Value("b"), 1);

    // A stored fraction scaled back can land just below the whole number, where plain truncation
    // would lose one. Every component value is therefore tried.
    for (int component = 0; component <= 255; ++component) {
        FloatColor const encoding{"r", "g", "b"};
        encoding.Set(store, component, 0, 0);
        encoding.Get(store, color[0], color[1], color[2]);
        EXPECT_EQ(color[0], component);
    }
}

TEST(Encodings, ThoseWithAFallbackStillReportAFailedWrite)
{
    Host const host({{"DimSnapValue", 1}}, Locks({"locked", "DimSnapOnGrid"}));
    // The first round has a repository that refuses the writes, the second has none. Reads must
    // succeed silently in both.
    for (auto const& [repository, text] : {std::pair(OpenRepository(), "Write fails"), {nullptr, "ON POINTER "}}) {
        Store const store(repository);
        ExpectReport(text, [&] { return InvertedSwitch{"locked"}.Set(store, 1); });
        ExpectReport(text, [&] { return SnapMode::Set(store, 2); });

        unsigned char on = 0;
        int mode = 0;
        EXPECT_EQ(LogOf([&] { EXPECT_EQ(InvertedSwitch{"locked"}.Get(store, on) | SnapMode::Get(store, mode), 0); }),
                  "");
        // Both variables started at 0, so the ones were delivered by the reads, in the second
        // round without any stored value.
        EXPECT_EQ(std::pair(int{on}, mode), std::pair(1, 1));
    }
}

// Makes two setters of the page and its constructor reachable for the tests.
struct AdministrationPage : ZYBDrwOptAdminFrm {
    using ZYBDrwOptAdminFrm::SetPrevFileNew;
    using ZYBDrwOptAdminFrm::SetPrevTrueDim;
    using ZYBDrwOptAdminFrm::ZYBDrwOptAdminFrm;
};

TEST(Encodings, ARefusedWriteThroughTheOlderInterfaceIsReported)
{
    Host const host({}, Locks({"PreventTrueDimension"}));
    AdministrationPage page(nullptr, "DrwSet");
    ExpectReport("Write fails [File: ZYBDrwOptAdminFrm", [&] { return page.SetPrevTrueDim(0); });
}

TEST(Encodings, TheAdministrationPageWithoutItsComponentStoresNothingAndSaysSo)
{
    // The optional lets the constructor run inside the log capture while the page lives on for the
    // later checks.
    std::optional<AdministrationPage> page;
    EXPECT_THAT(LogOf([&] { page.emplace(nullptr, "DrwSet"); }), HasSubstr("ON POINTER "));
    // The two setters fail differently: this one returns Failure, the next returns Unexpected and
    // logs a report.
    EXPECT_EQ(page->SetPrevFileNew(1), ZYBResult::Failure);
    ExpectReport("ON POINTER ", [&] { return page->SetPrevTrueDim(0); });
    LogOf([&] {
        page->Build(1, 0);
        page->Initialize();
    });
    // The switch shows on although 0 was passed above, so the refused value was not kept.
    EXPECT_EQ(Driver(*page).Shown("chkPrevTrueDim"), "on");
    EXPECT_FALSE(Driver(*page).Has("checkSheetNamesUnicity"));
}

TEST(Report, GoesToStandardOutputTooInADevelopmentStage)
{
    ScopedVariable const stage("ZYBDevelopmentStage", "");
    // The message of 50 letters is cut to 40, the path loses its directory, and the line number is
    // padded with spaces.
    std::string const line = ">> ASSERTION FAILED : " + std::string(40, 'm') + " [File: File.cpp:  12].<<\n";
    testing::internal::CaptureStdout();
    std::string const log = LogOf([] { ReportFailure(std::string(50, 'm').c_str(), SourceLine("src/File.cpp", 12)); });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), line);
    EXPECT_EQ(log, "abend: " + line);
}

// Converting a double outside the range of int is undefined in C++, so the limits are returned
// instead, and 0 for NaN. Fractions are cut towards zero: -2.7 gives -2.
TEST(Numbers, TruncationSaturates)
{
    for (auto const& [value, expected] :
         {std::pair(2.7, 2), {-2.7, -2}, {1e300, INT_MAX}, {-1e300, INT_MIN}, {std::nan(""), 0}})
        EXPECT_EQ(TruncateToInt(value), expected);
}

template <class Base>
void ExpectZerosFromDefaultAccessors(std::map<QString, QString> const& expected)
{
    // Overrides nothing, so the page runs on the accessors of its base.
    struct Page : Base {
        Page() : Base(nullptr, "DrwSet") {}
    } page;
    page.Build();
    Driver const user(page);
    page.Initialize();
    // The first key in map order must be a check box. Capitals sort first, which puts DittoDrag
    // before combBalAssocMod. The second Initialize has to bring the clicked box back to off.
    user.Click(expected.begin()->first);
    page.Initialize();
    for (auto const& [name, shown] : expected)
        EXPECT_EQ(user.Shown(name), shown);
}

TEST(BasePages, WorkAloneOnTheirDefaultAccessors)
{
    ExpectZerosFromDefaultAccessors<ZYB2DBaseOptGalFrm>({{"checkRuler", "off"}, {"comboBackgroundColor", "Black"}});
    ExpectZerosFromDefaultAccessors<ZYB2DBaseOptGeoFrm>({{"checkCenter", "off"}, {"editorCstRefSize", "0 mm"}});
    ExpectZerosFromDefaultAccessors<ZYBDrwFrameAnnot>({{"DittoDrag", "off"}, {"combBalAssocMod", "Item number"}});
}

} // namespace
