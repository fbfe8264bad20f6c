// Pages of another module, which see only what the library exports.

#include "SamplePrimaryViewPage.h"
#include "ZYB2DBaseOptAdminFrm.h"
#include "ZYB2DBaseOptDimFrm.h"
#include "ZYB2DBaseOptManipFrm.h"
#include "support/Driver.h"

#include <host/system/ZYBMsgCatalog.h>

namespace {

using testing::ElementsAre;

// Gives a page a null parent and passes on the remaining arguments, so a test names only what
// matters to it. Pages with overrides derive from it and inherit the constructor.
template <class Base>
struct Plain : Base {
    explicit Plain(auto... name) : Base(nullptr, name...) {}
};

// The order is fixed: Build creates the controls, Initialize fills them, and only then does a
// Driver look at them. The arguments after the page go to Build. The page is taken by reference
// and has to outlive the returned Driver.
Driver Open(auto& page, auto... buildArguments)
{
    page.Build(buildArguments...);
    page.Initialize();
    return Driver(page);
}

TEST(DimensionBase, OnItsOwnHasTheUsualBlocksButNoLinkTo3D)
{
    Plain<ZYB2DBaseOptDimFrm> page("DrwSet");
    Driver const user = Open(page);
    EXPECT_FALSE(user.Has("pushAssoc3D") || user.Has("frmDimOriented"));
    EXPECT_EQ(user.Row("frm"), 4);
    EXPECT_EQ(user.Row("_frameDesignMode"), 3);
    EXPECT_STREQ(page.GetResourceFilename(-1), "ZYB2DBaseOptDimFrm");
    // Null marks the end of the catalogue names. An index of -1 still yields the page's own name,
    // so callers can start below zero.
    EXPECT_EQ(page.GetResourceFilename(1), nullptr);
    EXPECT_STREQ(page.IsA(), "ZYB2DBaseOptDimFrm");
    EXPECT_TRUE(page.IsAKindOf("ZYBDlgFrame"));
}

// The overrides act on three levels: the switches choose which blocks are built, the Info method
// locks a control, and the getters and setters are recorded as the page calls them.
TEST(DimensionBase, HeedsTheSwitchesAndAccessorsOfADerivedPage)
{
    struct Page : Plain<ZYB2DBaseOptDimFrm> {
        using Plain::Plain;

        unsigned char WithFrmCreateDriveAndChamfer() override { return false; }
        unsigned char WithLineUpValues() override { return false; }
        unsigned char WithFrmDimOrigin() override { return true; }
        unsigned char WithBasicAnalysisColors() override { return false; }

        long GetSysDimFollowMouseInfo(ZYBSettingInfo& info) override
        {
            // Reports success together with a lock, which is what disables checkDimSketch below.
            info.locked = true;
            return ZYBResult::Ok;
        }

        long GetSysDimAssoc3DMod(int&) override { return Note("mode"); }
        long GetSysAssocDimOnApproximate(unsigned char&) override { return Note("approximate"); }
        long GetSysDimClippedColor(int&, int&, int&) override { return Note("clipped"); }
        long SetSysDimOriginSymb(unsigned char const& on) override { return Note(on ? "origin on" : "origin off"); }

        // Records the call and reports success without touching the caller's arguments, so the
        // list shows which accessors were called and in what order.
        long Note(char const* call)
        {
            calls.emplace_back(call);
            return ZYBResult::Ok;
        }

        std::vector<std::string> calls;
    } page("DrwSet");

    Driver const user = Open(page);
    EXPECT_FALSE(user.Has("frm") || user.Has("_editorLineUpOffsetAngle") || user.Has("_frameDesignMode"));
    // This block is absent from the page with default switches, and here it takes row 3.
    EXPECT_EQ(user.Row("frmDimOriented"), 3);
    EXPECT_FALSE(user.IsEnabled("checkDimSketch"));
    EXPECT_TRUE(user.IsEnabled("editorDimLinePosValue")) << "a failed Info inherits no lock";
    user.Click("chkDimOriginSymb");
    // The first three entries come from opening the page, each accessor being read once. The last
    // appears only after the click and shows that the new state was passed on.
    EXPECT_THAT(page.calls, ElementsAre("mode", "clipped", "approximate", "origin on"));
}

TEST(DimensionBase, KeepsItsTitlesBehindTheCatalogueOfADerivedPage)
{
    struct Page : Plain<ZYB2DBaseOptDimFrm> {
        using Plain::Plain;

        char* GetResourceFilename(int index) const override
        {
            // Static because the caller receives a pointer to it, and an array because the return
            // type is a non-const char*, to which a string literal does not convert.
            static char own[] = "ZYB2DBaseOptGeoFrm"; // shares one name with the base's
            // The page's own catalogue comes first and the base's names move up by one: index 1
            // asks the base for 0, and index 2 asks it for 1, which is null and ends the list.
            return index <= 0 ? own : Plain::GetResourceFilename(index - 1);
        }
    } page("DrwSet");

    Driver const user = Open(page);
    // checkDimSketch must fall through to the base's catalogue. diagColorsPushButton is in both,
    // and the derived page's title wins because its catalogue is searched first.
    for (auto const& [name, catalogue] :
         {std::pair("checkDimSketch", "ZYB2DBaseOptDimFrm"), {"diagColorsPushButton", "ZYB2DBaseOptGeoFrm"}})
        EXPECT_EQ(user.Input(name).accessibleName(), ToQt(ZYBMsgCatalog::Find(catalogue, name)->title));
}

TEST(ManipulatorBase, WithoutDimensionsLeavesTheirRowsOutButStillReadsThem)
{
    struct Page : Plain<ZYB2DBaseOptManipFrm> {
        using Plain::Plain;
        // Counts the reads, and returns the count as its result.
        long GetSysDimORunCre(unsigned char&) override { return ++reads; }
        int reads = 0;
    } page("DrwSet");

    // The 0 passed to Build leaves the dimension rows out. Initialize still reads their values,
    // hence the single read expected below.
    Driver const user = Open(page, 0);
    EXPECT_FALSE(user.Has("frameDim") || user.Has("_checkManipMovableDatumCre"));
    EXPECT_EQ(user.Row("frameAnnotManip"), 3);
    EXPECT_EQ(user.Row("_checkManipMoveLeaderMod"), 6);
    EXPECT_EQ(page.reads, 1);
}

TEST(PrimaryViewBase, ShowsTwoOfItsControlsOnlyWhenTheyAreServed)
{
    // Overrides nothing, so it shows which controls are left out when no accessor serves them.
    Plain<ZYB2DBasePrimaryViewFrm> plain;
    Driver const plainUser = Open(plain);
    EXPECT_FALSE(plainUser.Has("spnDefaultOffsetBetViews") || plainUser.Has("chkManage3DGridLabelDisplay"));
    EXPECT_EQ(plainUser.Row("chkResizeViewBoxOn3D"), 2);

    SamplePrimaryViewPage page(nullptr);
    Driver const user = Open(page);
    EXPECT_EQ(user.Row("chkManage3DGridLabelDisplay"), 4);
    EXPECT_EQ(user.Shown("spnDefaultOffsetBetViews"), "25 mm");
    user.Enter("spnDefaultOffsetBetViews", "100");
    // The edit arrives at the derived page's setter as the plain number 100, without the unit that
    // is displayed.
    EXPECT_EQ(page.offset, 100);
    // Covers inputs from the base and those added by the sample page alike: none may lack a
    // tooltip or an accessible name.
    for (QWidget const* input : InputsIn(*page.GetPeer().Widget()))
        EXPECT_FALSE(input->toolTip().isEmpty() || input->accessibleName().isEmpty());
}

/// Serves everything but the bold property, all with the value 0.
struct AdministrationPage : Plain<ZYB2DBaseOptAdminFrm> {
    AdministrationPage() : Plain("DrwSet") {}

// Writes the setter, the getter and the Info method for one property. The getter leaves its
// argument alone, so the page keeps the value it started with. #X turns the property's name into
// text, which lets the Info method return 1 for DrwTbBold and Ok for the others.
#define SERVE(X, T)                                                \
    long Set##X(T const&) override                                 \
    {                                                              \
        return ZYBResult::Ok;                                      \
    }                                                              \
    long Get##X(T&) override                                       \
    {                                                              \
        return ZYBResult::Ok;                                      \
    }                                                              \
    long Get##X##Info(ZYBSettingInfo&) override                    \
    {                                                              \
        return std::string(#X) == "DrwTbBold" ? 1 : ZYBResult::Ok; \
    }

    // The type has to match the base's signature exactly, since override turns a mismatch into a
    // compile error.
    SERVE(SheetNamesUnicity, unsigned char)
    SERVE(ViewNamesUnicity, unsigned char)
    SERVE(FilterNamesUnicity, unsigned char)
    SERVE(CaptureNamesUnicity, unsigned char)
    SERVE(ViewNameUnicityScope, int)
    SERVE(DistinguishCodeInUnicity, unsigned char)
    SERVE(DistinguishCaseInUnicity, unsigned char)
    SERVE(DrwTbFontName, int)
    SERVE(DrwTbFontSize, int)
    SERVE(DrwTbBold, int)
    SERVE(DrwTbItalic, int)
    SERVE(DrwTbUnderOverLine, int)
    SERVE(DrwTbStrikeThrough, int)
    SERVE(DrwTbJustification, int)
    SERVE(DrwTbAnchorPoint, int)
    SERVE(DrwTbFrame, int)
    SERVE(DrwTbSymbol, int)
    SERVE(DrwTbDimensionLine, int)
    SERVE(DrwTbTolerances, int)
    SERVE(DrwTbNumDispDesc, int)
    SERVE(DrwTbPrecision, int)
    SERVE(DrwTbColor, int)
    SERVE(DrwTbThickness, int)
    SERVE(DrwTbLineType, int)
    SERVE(DrwTbPointType, int)
    SERVE(DrwTbPattern, int)
};

TEST(AdministrationBase, BuildsTheBlocksAskedFor)
{
    // Each entry holds the two Build arguments and the blocks expected, listed from the top row
    // down. Without styles, toolGVS moves from row 2 to row 1.
    std::tuple<int, int, QStringList> const variants[] = {
        {1, 0, {"toolDrwMng", "toolDrwStyle", "toolGVS", "toolDress", "toolsNamingUnicity"}},
        {1, 1, {"toolDrwMng", "toolGVS", "toolDress", "toolsNamingUnicity"}},
        {0, 0, {"toolDrwStyle", "toolsNamingUnicity"}},
        {0, 1, {"toolsNamingUnicity"}},
    };
    for (auto const& [admin, noStyle, blocks] : variants) {
        AdministrationPage page;
        Driver const user = Open(page, admin, noStyle);
        for (QString const& block : blocks)
            EXPECT_EQ(user.Row(block), blocks.indexOf(block));
        // The reset option needs both the administrator's blocks and the styles, so only the first
        // variant has it.
        EXPECT_EQ(user.Has("chkReset"), admin && !noStyle);
        EXPECT_EQ(user.Has("pushPropTbBehavior"), !noStyle);
    }
}

TEST(AdministrationBase, ShowsWhatADerivedPageServes)
{
    AdministrationPage page;
    Driver const user = Open(page, 0, 0);
    EXPECT_EQ(user.Row("chkDistinguishCaseInUnicity"), 6);
    // With all values 0 no kind of name is kept unique, so the case option has nothing to refine.
    // Ticking one kind is enough to enable it.
    EXPECT_FALSE(user.IsEnabled("chkDistinguishCaseInUnicity"));
    user.Click("chkCaptureNamesUnicity");
    EXPECT_TRUE(user.IsEnabled("chkDistinguishCaseInUnicity"));

    user.Click("pushPropTbBehavior");
    // The failing Info call leaves this property without a control, while those served remain.
    EXPECT_FALSE(user.Has("cmbDrwTbBold"));
    EXPECT_EQ(user.Row("cmbDrwTbItalic"), 3);
}

} // namespace
