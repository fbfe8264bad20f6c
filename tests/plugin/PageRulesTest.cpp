// What is particular to each page. The plain way from a control to its key is in BindingsTest.

#include "plugin/Fixture.h"

#include <host/objects/ZYBCommandHeader.h>

#include <QDoubleSpinBox>
#include <QScreen>
#include <QTest>

namespace {

using testing::ElementsAre;

QStringList LinesOf(QComboBox const& combo)
{
    QStringList lines;
    for (int line = 0; line < combo.count(); ++line)
        lines << combo.itemText(line);
    return lines;
}

// Each rule is checked in both states of its governor, so the table need not know which state is
// the default.
TEST(Pages, ASwitchEnablesWhatDependsOnIt)
{
    struct Rule {
        char const *page, *governor;
        QStringList governed;
        // False for a governor that frees its controls while it is off, as checkDimSketch does.
        bool whenOn = true;
    };
    Rule const rules[] = {
        {"General", "checkAllowDistortions", {"editorGridSpacingV", "editorGridGraduationV"}},
        {"Layout", "backgroundInSheetCBtn", {"firstSheetRBtn", "diskSheetRBtn"}},
        {"View", "_checkGenFil", {"pushGenFil"}},
        {"View", "checkGenWireFrame", {"pushGenWireFrameMod"}},
        {"View", "checkProject3DPts", {"project3DPtsPushButton"}},
        {"View", "checkGenBox", {"spinGenBox"}},
        {"Geometry", "checkGeomDrag", {"dragOptionPushButton"}},
        {"Geometry", "checkCstVisu", {"editorCstRefSize", "comboCstColor", "cstTypesPushButton"}},
        {"Geometry", "checkVisualizationDiag", {"diagColorsPushButton"}},
        {"Dimension", "checkDimSketch", {"editorDimLinePosValue"}, false},
        {"Dimension", "checkLineUpCumulVal", {"checkLineUpAutoFunnel"}},
        {"Dimension", "_checkDesignMode", {"diagColorsPushButton"}},
        {"Annotation", "chkBalAssoc", {"combBalAssocMod"}},
        {"Administration", "checkSheetNamesUnicity", {"chkDistinguishCodeInUnicity", "chkDistinguishCaseInUnicity"}},
        {"Administration", "checkViewNamesUnicity", {"radViewNameUnicityInSheet", "chkDistinguishCaseInUnicity"}},
    };
    for (Rule const& rule : rules) {
        Options const options(rule.page);
        // The click runs after each pass, so the passes see the initial state, the opposite one
        // and the initial one again.
        for (int clicks = 0; clicks < 3; ++clicks, options.Click(rule.governor))
            for (QString const& control : rule.governed)
                EXPECT_EQ(options.IsEnabled(control), (options.Shown(rule.governor) == "on") == rule.whenOn)
                    << control.toStdString();
    }
}

// A stored number may lie outside the choices a page offers. The table fixes what is shown then: a
// default radio, an empty combo line, or, for DimSnapValue 5, a radio that stays off. The colour
// 0x7F436655 loses its top byte and shows as #436655.
TEST(Pages, AValueWithoutItsOwnChoiceShowsAsTheFallback)
{
    struct Case {
        char const *page, *button, *key;
        int value;
        char const *control, *shown;
    };
    Case const cases[] = {
        {"General", nullptr, "DrwPaperLengthUnit", 2, "cmbPaperLengthUnit", "Millimetres"},
        {"General", nullptr, "Ruler", 2, "checkRuler", "on"},
        {"Layout", nullptr, "SourceSheetType", 3, "firstSheetRBtn", "on"},
        {"View", nullptr, "ViewUpdateStatusData", 7, "_radioViewUpdateStatusDataVisu", "on"},
        {"View", nullptr, "DrwGenerationModeVal", 7, "combViewMod", ""},
        {"View", "pushGenFil", "DrwGenFilConfigure", 7, "radioBoundaries", "on"},
        {"Geometry", "dragOptionPushButton", "Drw_settings_DragModeR14", 7, "radioDragModeStd", "on"},
        {"Geometry", "otherColorsPushButton", "Drw_settings_ColorSmartPick", 0x7F436655, "SmartPick", "#436655"},
        {"Dimension", nullptr, "DimCircle", 5, "_radioDimCircleCenter", "on"},
        {"Dimension", "pushAssoc3D", "DimForce2D", 5, "_radioDimForce2DNever", "on"},
        {"Dimension", "_pushDimSnap", "DimSnapValue", 0, "_radioDimSnapOnGrid", "on"},
        {"Dimension", "_pushDimSnap", "DimSnapValue", 5, "_radioDimSnapValue", "off"},
        {"Annotation", nullptr, "ZYBDrwAFOptimizationMode", 5, "radOptimGenAndGeo", "off"},
        {"Administration", nullptr, "ZYBDrwSheetFromStyle", 2, "radSheetCurrent", "on"},
        {"Administration", nullptr, "ViewNameUnicityScopeSetting", 5, "radViewNameUnicityInLayout", "on"},
        {"Administration", "pushPropTbBehavior", "ZYBDrwTbPatternSetting", 1, "cmbDrwTbPattern", "Always the same"},
        {"Administration", "pushPropTbBehavior", "ZYBDrwTbFrameSetting", 0, "cmbDrwTbFrame", ""},
    };
    for (Case const& test : cases) {
        Options const options(test.page, {{test.key, test.value}});
        // A control in a sub-dialog can be read only after the button that opens it was pushed; a
        // null button means the control is on the page itself.
        if (test.button)
            options.Click(test.button);
        EXPECT_EQ(options.Shown(test.control), test.shown) << test.key;
    }
}

TEST(Pages, SpinnersHaveTheirRanges)
{
    using Range = std::tuple<double, double, double>;
    // Each range is minimum, maximum and single step. The limits must match exactly; only the step
    // is compared with a rounding tolerance.
    std::tuple<char const*, char const*, Range> const cases[] = {
        {"General", "editorGridSpacing", {0, 1e6, 5}},
        {"General", "editorGridGraduationV", {1, 100000, 1}},
        {"Generation", "spinnerGenDimSemiAuto", {1, 300, 1}},
        {"Dimension", "editorDimLinePosValue", {-1000, 1000, 1}},
        {"Dimension", "_editorLineUpOffsetAngle", {-180, 180, 5}},
        {"Manipulators", "spinnerRotSnapAngle", {1, 355, 1}},
        {"Legacy interoperability", "spnPlix_LimitThickBold", {0, 3.2, 0.1}},
    };
    for (auto const& [page, name, range] : cases) {
        Options const options(page);
        // The cast to a reference throws if the field is another kind of widget, so a wrong type
        // fails the test instead of being read through a bad pointer.
        auto const& field = dynamic_cast<QDoubleSpinBox&>(options.Input(name));
        EXPECT_THAT(range, testing::FieldsAre(field.minimum(), field.maximum(), testing::DoubleEq(field.singleStep())))
            << name;
    }
}

TEST(Pages, ANumberIsStoredAsItWasTyped)
{
    Options options("General");
    // Walks through 1001 lengths because a conversion between units can be exact for one number
    // and slightly off for the next. The assertion stops at the first mismatch.
    for (int millimetres = 0; millimetres <= 1000; ++millimetres) {
        options.Enter("spinnerViewAxisSize", QString::number(millimetres));
        ASSERT_EQ(options.Value("ViewAxisSize"), millimetres);
    }
    // A comma is accepted as the decimal sign, and as the step is a whole number, 3,5 is stored as
    // 3.
    options.Enter("editorGridGraduation", "3,5");
    EXPECT_EQ(options.Value("Drw_settings_GridSecondaryStep"), 3);
}

TEST(Pages, PickingWhatIsShownStoresOnlyWhereThePageSaysSo)
{
    Options const options("View", {{"ViewUpdateStatusData", 7}});
    options.Enter("combViewMod", "Exact");
    options.Click("_radioViewUpdateStatusDataVisu");
    options.ShowPage("Layout");
    options.Click("firstSheetRBtn");
    options.ShowPage("Annotation");
    options.Enter("combBalAssocMod", "Item number");
    // Four choices were picked but two reach the file. The stored 7 had no radio of its own, so
    // clicking the fallback replaces it with 1, and the balloon choice writes its 0. The view mode
    // and the sheet source leave no trace.
    EXPECT_EQ(options.Save(), QJsonObject({{"ViewUpdateStatusData", 1}, {"DrwBalloonAssocMod", 0}}));
}

TEST(Pages, ASecondPushLeavesTheOpenSubDialogWorking)
{
    Options const options("Dimension");
    options.Click("diagColorsPushButton");
    // The sub-dialog is already open here, so this push must not create another one; the count
    // covers the dialogs below the main window at any depth.
    dynamic_cast<QPushButton&>(options.Input("diagColorsPushButton")).click();
    EXPECT_EQ(options.window.findChildren<QDialog*>().size(), 1);

    options.Click("chkDimBroken");
    EXPECT_FALSE(options.IsEnabled("cmbDimBroken"));
    EXPECT_TRUE(options.IsEnabled("cmbDimFake"));
    // Escape has to remove the dialog from the object tree, not merely hide it, since findChildren
    // would still find a hidden one.
    QTest::keyClick(&options.Input("dimColor"), Qt::Key_Escape);
    Settle();
    EXPECT_EQ(options.window.findChildren<QDialog*>().size(), 0);

    options.Click("diagColorsPushButton");
    // The box was switched off before Escape, and the new dialog still shows it off, so Escape
    // closes the dialog without taking back its edits.
    EXPECT_EQ(options.Shown("chkDimBroken"), "off");
}

// While distortions are not allowed, the vertical spacing and graduation follow the horizontal
// ones.
TEST(GeneralPage, SquareCellsCopyTheHorizontalValues)
{
    Options options("General");
    options.Enter("editorGridSpacing", "20");
    // The fraction is cut off rather than rounded, so 7.9 gives 7, and the copy gets the 7 as
    // well.
    options.Enter("editorGridGraduation", "7.9");
    EXPECT_EQ(options.Shown("editorGridGraduation"), "7");
    EXPECT_EQ(options.Shown("editorGridSpacingV"), "20 mm");
    EXPECT_EQ(options.Value("Drw_settings_GridVPrimarySpacing"), 20);
    EXPECT_EQ(options.Value("Drw_settings_GridVSecondaryStep"), 7);

    // With distortions allowed the two directions part: the horizontal 0 and 4 leave the vertical
    // 20 and 7 alone. The second click forbids distortions again and makes up for the missed copy
    // at once.
    options.Click("checkAllowDistortions");
    options.Enter("editorGridSpacing", "0");
    options.Enter("editorGridGraduation", "4");
    EXPECT_EQ(options.Value("Drw_settings_GridVPrimarySpacing"), 20);
    options.Click("checkAllowDistortions");
    EXPECT_EQ(options.Value("Drw_settings_GridVPrimarySpacing"), 0);
    EXPECT_EQ(options.Value("Drw_settings_GridVSecondaryStep"), 4);
}

TEST(GeneralPage, TheCopyLeavesLockedVerticalValuesAlone)
{
    Options const options("General", {},
                          Locks({"Drw_settings_GridVPrimarySpacing", "Drw_settings_GridVSecondaryStep"}));
    // Each of these steps could trigger the copy: the two entries, and the second click, which
    // forbids distortions again. An empty log shows that none of them provoked a complaint about
    // the locked keys.
    EXPECT_EQ(LogOf([&] {
                  options.Enter("editorGridSpacing", "20");
                  options.Enter("editorGridGraduation", "4");
                  options.Click("checkAllowDistortions");
                  options.Click("checkAllowDistortions");
              }),
              "");
    EXPECT_EQ(options.Shown("editorGridSpacingV"), "100 mm");
    EXPECT_EQ(options.Shown("editorGridGraduationV"), "10");
}

TEST(DimensionPage, AnAngleIsStoredWithThePagesOwnFactor)
{
    Options options("Dimension");
    options.Enter("_editorLineUpOffsetAngle", "180");
    // 180 degrees are pi radians, multiplied by a factor with twelve decimals. The product is
    // about 1e-12 below 180, which is more than EXPECT_DOUBLE_EQ tolerates, so a page that stored
    // a plain 180 would fail here.
    EXPECT_DOUBLE_EQ(options.Value("LineUpOffsetAngle"), std::numbers::pi * 57.295779513082);
}

// The pages share one set of options, but the generation page takes up the new mode when it is
// shown again, hence the trip to the view page and back.
TEST(GenerationPage, FollowsTheModeOfTheViewPageWhenNextShown)
{
    Options const options("Generation");
    options.ShowPage("View");
    options.Enter("combViewMod", "Approximate");
    options.ShowPage("Generation");
    // In approximate mode a single input stays enabled, so the comparison covers both directions:
    // that one must be on and the others off.
    for (QWidget const* input : InputsIn(*PageArea(options.window).widget()))
        EXPECT_EQ(input->isEnabled(), input->objectName() == "checkGenBalloonByInstance_dialog");
}

TEST(LayoutPage, AnEmptyPathShowsTheDefaultWithoutStoringIt)
{
    Sandbox const installation;
    // Writing a file creates the folder around it, and only a folder that exists is offered as the
    // default.
    WriteFile(installation.Path("VBScript/FrameTitleBlock/script"), "");
    ScopedVariable const folders("ZYBInstallPath", installation.Path());
    Options const options("Layout", {{"DrwFrameAndTitleBlockPath", ""}});
    EXPECT_EQ(options.Shown("FrameAndTitleBlockPath").toStdString(), installation.Path("VBScript/FrameTitleBlock"));
    // The default path is for display only; if it were stored, the user's file would be tied to
    // the present installation folder.
    EXPECT_EQ(options.Save(), QJsonObject());
}

// Style files spread over three folders, two of them in the collection variable and one in the
// default variable. The sandbox is declared first because the initialisers of both variables ask
// it for paths; the constructor body then fills the folders.
struct LegacyPage : testing::Test {
    LegacyPage()
    {
        // The set holds an extension in capitals, a backup file that must not be offered, and
        // b.xml in two folders.
        for (char const* file :
             {"a/generativeparameters/b.xml", "a/generativeparameters/Z.XML", "a/generativeparameters/c.xml.bak",
              "b/generativeparameters/b.xml", "c/generativeparameters/DefaultGenerativeStyle.xml"})
            WriteFile(standards.Path(file), "");
    }

    Sandbox standards;
    // The trailing backslash, the empty entries and the missing folder have to be tolerated when
    // the list is split.
    ScopedVariable own{"ZYBCollectionStandard",
                       standards.Path("a\\;;") + standards.Path("missing;") + standards.Path("b")};
    ScopedVariable shipped{"ZYBDefaultCollectionStandard", standards.Path("c")};
};

TEST_F(LegacyPage, OffersTheStyleFilesOnceTheAdministrationPageAllowsThem)
{
    Options const options("Legacy interoperability");
    EXPECT_FALSE(options.IsEnabled("chkGVSXml"));
    EXPECT_EQ(options.Shown("chkGVSXml"), "DefaultGenerativeStyle.xml");

    options.ShowPage("Administration");
    options.Click("chkPreventGVS");
    // This file appears after the legacy page was first shown, so the page must read the folders
    // again when it comes back.
    WriteFile(standards.Path("b/generativeparameters/a.xml"), "");
    options.ShowPage("Legacy interoperability");
    // The order is by character code, which puts capitals before small letters: Z.XML precedes
    // a.xml. The b.xml found in two folders is listed once.
    EXPECT_THAT(LinesOf(options.Combo("chkGVSXml")),
                ElementsAre("DefaultGenerativeStyle.xml", "Z.XML", "a.xml", "b.xml"));
    options.Enter("chkGVSXml", "Z.XML");
    EXPECT_EQ(options.Save(), QJsonObject({{"DrwPreventGVS", 0}, {"DrwGVSXmlPlix", "Z.XML"}}));
}

TEST_F(LegacyPage, ALockedStyleStaysLockedAndAMissingOneShowsNoOther)
{
    // DrwPreventGVS is 0, so the styles are allowed and the lock alone keeps the combo disabled.
    // As gone.xml is in none of the folders, the combo must stay blank instead of showing the
    // first file as if it were the locked value.
    Options const options("Legacy interoperability", {{"DrwPreventGVS", 0}},
                          Locks({"DrwGVSXmlPlix"}, {{"DrwGVSXmlPlix", "gone.xml"}}));
    EXPECT_FALSE(options.IsEnabled("chkGVSXml"));
    EXPECT_EQ(options.Shown("chkGVSXml"), "");
}

TEST(ViewPage, TheModeAndTheStylesDecideWhatCanBeEdited)
{
    QStringList const governed{"_checkGenAxis",          "_checkGenCenter",     "_checkGenThread",
                               "_checkGenFil",           "pushGenFil",          "_checkGenHiddenLines",
                               "checkGenApplyUncut",     "linetypePushButton",  "_checkGen3DColors",
                               "checkGenWireFrame",      "pushGenWireFrameMod", "checkProject3DPts",
                               "project3DPtsPushButton", "chkExactPreview",     "chkOcclusionCulling",
                               "pushRasterOptions"};
    // A character for each of the controls above: + enabled, . disabled.
    std::tuple<QJsonValue, int, QString> const cases[] = {
        {0, 0, "..........+..++."}, {0, 1, "..........+....."},
        {0, 3, "..........+....+"}, {"unreadable", 2, "..........+....+"},
        {1, 0, "+++++++++++++++."}, {1, 1, ".....+++........"},
        {1, 2, ".....++++......+"}, {5, 3, ".....+++.++++..+"},
    };
    // With DrwPreventGVS at 0 most controls are off in each mode, as the styles decide instead. An
    // unreadable value acts like 0: in mode 2 it enables two controls, where a 1 would enable five
    // others or the same. A 5 acts unlike 0.
    for (auto const& [prevented, mode, expected] : cases) {
        // Both switches are on so that their push buttons depend on the mode and the styles alone.
        Options const options("View", {{"DrwPreventGVS", prevented},
                                       {"DrwGenerationModeVal", mode},
                                       {"GenWireFrame", 1},
                                       {"DrwProject3DPts", 1}});
        QString enabled;
        for (QString const& name : governed)
            enabled += options.IsEnabled(name) ? '+' : '.';
        EXPECT_EQ(enabled, expected) << "mode " << mode;
    }
}

TEST(ViewPage, CurvesCannotBeAlwaysVisibleInApproximateOrCulledViews)
{
    for (auto const& [key, value] : {std::pair("DrwGenerationModeVal", 3), {"DrwOcclusionCulling", 1}}) {
        // The stored choice 2 is not available in either case, so the dialog shows the hidden
        // choice in its place.
        Options const options("View", {{"GenWireFrame", 1}, {"GenWireFrameMod", 2}, {key, value}});
        options.Click("pushGenWireFrameMod");
        EXPECT_EQ(options.Shown("radioHidden"), "on");
        EXPECT_FALSE(options.IsEnabled("radioVisible"));
        // The value tells the two cases apart: 3 is the approximate mode, where radioHidden can
        // still be used, while with culling it is disabled too.
        EXPECT_EQ(options.IsEnabled("radioHidden"), value == 3);
        options.Press(Button::Close);
        // Showing a substitute must not store it; the 2 stays in the file and counts again once
        // the mode allows it.
        EXPECT_EQ(options.Save(), QJsonObject());
    }
}

TEST(ViewPage, TheSymbolChooserServesOnlyItsRadio)
{
    Options options("View", {{"DrwProject3DPts", 1}, {"DrwProject3DSymbol", 0}});
    options.Click("project3DPtsPushButton");
    EXPECT_FALSE(options.IsEnabled("comboSymbol"));
    options.Click("radioSymbol");
    EXPECT_TRUE(options.IsEnabled("comboSymbol"));
    // The stored 0 belongs to another radio, so the click both frees the combo and changes the
    // value to 1.
    EXPECT_EQ(options.Value("DrwProject3DSymbol"), 1);
}

TEST(ViewPage, RasterOptionsShowEachModeAndWhatAQualityAmountsTo)
{
    Options options("View", {{"DrwGenerationModeVal", 2}});
    options.Click("pushRasterOptions");
    for (auto const& [quality, shown] :
         {std::pair("Low", "50"), {"High", "812"}, {"Custom", "91"}, {"Normal", "203"}}) {
        // The named qualities show fixed numbers, while Custom shows the user's own. Custom
        // follows High in the list, so a leftover 812 would be noticed in place of 91.
        options.Enter("combLODVisu", quality);
        EXPECT_EQ(options.Shown("spinLODVisu"), shown);
        EXPECT_EQ(options.IsEnabled("spinLODVisu"), QString(quality) == "Custom");
    }
    // Normal was picked last and showed 203, yet the custom number is still 91: the fixed numbers
    // are displayed without overwriting it.
    EXPECT_EQ(options.Value("DrwDefVisuPicture"), 91);

    QList<QImage> pictures;
    for (QString const& mode : LinesOf(options.Combo("combRasterMod"))) {
        options.Enter("combRasterMod", mode);
        QImage const picture = options.Input("lblRasterModImage").grab().toImage();
        // Each mode needs a picture of its own, so one equal to an earlier picture means that the
        // image did not follow the combo.
        EXPECT_FALSE(pictures.contains(picture)) << mode.toStdString();
        pictures << picture;
    }
    // Without this count an empty combo would pass, since the loop would have nothing to compare.
    EXPECT_EQ(pictures.size(), 5);
}

/// The approximate-mode sub-dialog, at level 4.
struct Graph : Options {
    // Mode 3 is set before the button is pushed, because the mode decides which sub-dialog opens.
    explicit Graph(QJsonObject const& administrator = {})
        : Options("View", {{"DrwGenerationModeVal", 3}}, administrator)
    {
        Click("pushRasterOptions");
    }

    // Gives the pixel of the curve point at x. The curve rises from 10 at x = 0 to 75 at x = 75,
    // and the viewer spans 90 units each way, from -5 to 85, with y pointing up. For x = 75 that
    // is 80/90 of the width and 10/90 of the height. A level n sits at x = 5n.
    QPoint Pixel(double x) const
    {
        QWidget const& viewer = Input("viewerHRVLOD");
        double const y = 65 * x * x / (75 * 75) + 10;
        return QPointF((x + 5) / 90 * viewer.width(), (85 - y) / 90 * viewer.height()).toPoint();
    }

    // Presses on the curve at fromX, so the drag takes hold only if the cursor is there at that
    // moment.
    void Drag(double fromX, QPoint to) const
    {
        QWidget& viewer = Input("viewerHRVLOD");
        QTest::mousePress(&viewer, Qt::LeftButton, {}, Pixel(fromX));
        QTest::mouseMove(&viewer, to);
        QTest::mouseRelease(&viewer, Qt::LeftButton, {}, to);
    }

    // Looks for the highlight colour at the curve point. It is taken from the active colour group,
    // whatever state the window is in.
    bool ShowsCursorAt(double x) const
    {
        QWidget& viewer = Input("viewerHRVLOD");
        return viewer.grab().toImage().pixelColor(Pixel(x)) ==
               viewer.palette().color(QPalette::Active, QPalette::Highlight);
    }
};

TEST(ViewPage, TheCursorOfTheGraphAndTheSpinnerFollowEachOther)
{
    Graph graph;
    EXPECT_TRUE(graph.ShowsCursorAt(20));
    // The cursor stands at 20, so a press at 60 meets only the curve.
    graph.Drag(60, graph.Pixel(70));
    EXPECT_EQ(graph.Shown("spinHRVLOD"), "4") << "only the cursor can be grabbed";

    // The drop is rounded to the nearest level: 37 / 5 = 7.4 gives 7, which puts the cursor at 35,
    // and from there 38 / 5 = 7.6 gives 8, at 40.
    graph.Drag(20, graph.Pixel(37));
    EXPECT_EQ(graph.Shown("spinHRVLOD"), "7");
    graph.Drag(35, graph.Pixel(38));
    EXPECT_EQ(graph.Value("ZYBDrwHRVLOD"), 8);
    EXPECT_TRUE(graph.ShowsCursorAt(40));

    graph.Enter("spinHRVLOD", "12");
    EXPECT_TRUE(graph.ShowsCursorAt(60));
    EXPECT_FALSE(graph.ShowsCursorAt(40));
    // Drops far outside the viewer stop at the ends of the range, 15 on the right and 1 on the
    // left. The next drag starts at 75 because level 15 has its cursor there.
    graph.Drag(60, {1'000'000'000, 0});
    EXPECT_EQ(graph.Value("ZYBDrwHRVLOD"), 15);
    graph.Drag(75, {-500, 0});
    EXPECT_EQ(graph.Value("ZYBDrwHRVLOD"), 1);
    // The window goes with the sub-dialog still open, which the sanitizers watch.
}

TEST(ViewPage, ALockedLevelHasNoHandle)
{
    Graph const graph(Locks({"ZYBDrwHRVLOD"}));
    // Unlocked, this drag would lead to level 12. With the lock the cursor is still drawn, but it
    // cannot be moved.
    graph.Drag(20, graph.Pixel(60));
    EXPECT_EQ(graph.Shown("spinHRVLOD"), "4");
    EXPECT_TRUE(graph.ShowsCursorAt(20));
}

TEST(AdministrationPage, ThePropertyDialogRemembersItsRectangle)
{
    Options const options("Administration");
    options.Click("pushPropTbBehavior");
    // The first opening has no remembered rectangle and uses the built-in one. Closing writes the
    // four numbers to the preferences, a file apart from the options, and the next opening reads
    // them back.
    EXPECT_EQ(options.Input("dlgContainer").window()->geometry(), QRect(440, 240, 440, 595));
    for (QComboBox const* combo : VisibleIn<QComboBox>(options.window))
        EXPECT_GE(combo->currentIndex(), 0) << combo->objectName().toStdString();
    EXPECT_EQ(options.Row("cmbDrwTbPattern"), 19);

    options.Input("dlgContainer").window()->setGeometry(100, 120, 600, 400);
    options.Press(Button::Close);
    EXPECT_EQ(ReadJson(options.PreferencesFile()), QJsonObject({{"dlgPropTbBehaviorX", 100},
                                                                {"dlgPropTbBehaviorY", 120},
                                                                {"dlgPropTbBehaviorWidth", 600},
                                                                {"dlgPropTbBehaviorHeight", 400}}));
    options.Click("pushPropTbBehavior");
    EXPECT_EQ(options.Input("dlgContainer").window()->geometry(), QRect(100, 120, 600, 400));
}

TEST(AdministrationPage, AnAbsurdRectangleStillGivesAUsableWindow)
{
    for (int const absurd : {INT_MIN, 0, INT_MAX}) {
        Options const options("Administration");
        // The preferences are written before the dialog opens, as it takes its rectangle from
        // them. With INT_MAX in each, a sum such as X plus width does not fit an int.
        for (char const* key :
             {"dlgPropTbBehaviorX", "dlgPropTbBehaviorY", "dlgPropTbBehaviorWidth", "dlgPropTbBehaviorHeight"})
            ZYBSysPreferenceRepository::GetPreferenceRepository("DraftingOptions")->WritePreference(key, &absurd, 1);
        options.Click("pushPropTbBehavior");
        QWidget const& dialog = *options.Input("dlgContainer").window();
        EXPECT_TRUE(dialog.screen()->geometry().contains(dialog.geometry())) << absurd;
        // Being on the screen is not enough: a window squeezed to nothing would pass that check,
        // so one field must also be visible in full.
        EXPECT_EQ(options.Input("cmbDrwTbFontName").visibleRegion().boundingRect(),
                  options.Input("cmbDrwTbFontName").rect());
    }
}

TEST(AdministrationPage, AFailedReadLeavesALineAsItWas)
{
    // The log is collected and dropped, since complaints about the unreadable value are not the
    // point here.
    LogOf([] {
        Options const options("Administration", {{"ZYBDrwTbFrameSetting", "unreadable"}});
        options.ShowPage("General");
        options.ShowPage("Administration");
        options.Click("pushPropTbBehavior");
        // A number without a line of its own, such as 0, empties this combo. A read that fails
        // must not: the combo keeps the line it had, even after the page was left and shown again.
        EXPECT_EQ(options.Combo("cmbDrwTbFrame").currentIndex(), 0);
    });
}

} // namespace
