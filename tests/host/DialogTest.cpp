/*
 * Drives the toolkit's controls as a user would, by keys, clicks and wheel turns, and compares the
 * value a control returns, the text it shows and the notifications it sends. The fixture owns a
 * root frame, a driver on that frame that finds controls by name, and a counter of notifications.
 * A test adds controls, registers those it wants counted, and then alternates between program
 * calls and user input. Length controls return metres but show millimetres, so expected values and
 * expected texts differ by a factor of 1000.
 */
#include "support/Driver.h"

#include <host/dialog/ZYBDlgButtons.h>
#include <host/dialog/ZYBDlgLock.h>
#include <host/drafting/ZYBChoosers.h>
#include <host/drafting/ZYBDfuFrameToolbox.h>

#include <QColorDialog>
#include <QTest>

namespace {

using namespace ZYBDlgState;

struct Toolkit : testing::Test {
    template <class Widget>
    Widget& Add(ZYBDialog& parent, char const* name, auto... arguments)
    {
        // The fixture keeps no pointer for deletion: a control belongs to its parent. The row
        // advances with each control, whatever its parent, so no two share a cell.
        auto* widget = new Widget(&parent, name, arguments...);
        widget->SetGridConstraints(row++, 0, 1, 1, ZYBDlgAttach::Cell);
        Settle();
        return *widget;
    }

    // All counted controls share one counter. The callback holds the sender by reference, so the
    // control must live as long as notifications can arrive.
    void Count(ZYBDialog& sender, ZYBNotification* notification)
    {
        root.AddAnalyseNotificationCB(
            &sender, notification,
            [this, &sender](ZYBCommand* actual, auto...) {
                EXPECT_EQ(actual, &sender);
                ++notifications;
            },
            nullptr);
    }

    // The result runs from 0 to 500 mm in steps of 5 and shows up to three decimals; its changes
    // are counted.
    ZYBDlgSpinner& AddLength(ZYBDialog& parent)
    {
        auto& spinner = Add<ZYBDlgSpinner>(parent, "length", 0);
        Count(spinner, spinner.GetSpinnerModifyNotification());
        ZYBDfuFrameToolbox::SetLengthUnitToDlgControl(&spinner, 0, 3, 0);
        ZYBDfuFrameToolbox::SetLengthMinMaxStep(&spinner, 0, 0, 500, 5, 0, 0);
        return spinner;
    }

    ZYBDlgFrame root{nullptr, "root", 0};
    // The driver takes the root, so the root must be declared before it.
    Driver user{root};
    int row = 0;
    int notifications = 0;
};

TEST_F(Toolkit, ASpinnerKeepsItsExactValueUntilTheUserEntersAnother)
{
    auto& spinner = AddLength(root);
    // 7 m lies beyond the maximum, so the field shows 500 mm, and 0.1 / 3 m is shown rounded to
    // 33.333 mm. Neither Return on the untouched text nor an entry that is no number may replace
    // the exact value with the shown one.
    for (auto const& [metres, shown] : {std::pair(7.0, "500 mm"), {0.1 / 3, "33.333 mm"}}) {
        spinner.SetValue(metres, 0);
        QTest::keyClick(&user.Input("length"), Qt::Key_Return);
        user.Enter("length", " "); // not a number
        EXPECT_EQ(user.Shown("length"), shown);
        EXPECT_EQ(spinner.GetValue(), metres);
    }
    EXPECT_EQ(notifications, 0);

    // The text is the same as before, but it was typed, so the value becomes 0.033333 instead of
    // 0.0333…
    user.Enter("length", "33.333");
    EXPECT_DOUBLE_EQ(spinner.GetValue(), 0.033333) << "typing what was shown rounded is an edit";
    user.Type("length", "125");
    EXPECT_EQ(notifications, 1) << "not digit by digit";
    // Return takes the typed 125 and sends the second notification; the Up key adds one step of 5
    // mm and sends the third.
    QTest::keyClick(&user.Input("length"), Qt::Key_Return);
    QTest::keyClick(&user.Input("length"), Qt::Key_Up);
    EXPECT_DOUBLE_EQ(spinner.GetValue(), 0.130);
    EXPECT_EQ(notifications, 3);

    spinner.SetSensitivity(Disabled);
    // A program call that asks for notification gets it even though the value is unchanged and the
    // control is disabled.
    spinner.SetValue(spinner.GetValue(), 1);
    EXPECT_EQ(notifications, 4);
}

TEST_F(Toolkit, BothMarksAreTheDecimalMarkInEveryLocale)
{
    auto& spinner = AddLength(root);
    for (auto const& [locale, shown] : {std::pair("en_GB", "3.5 mm"), {"de_DE", "3,5 mm"}, {"fr_FR", "3,5 mm"}}) {
        user.Input("length").setLocale(QLocale(locale));
        for (char const* typed : {"3.5", "3,5", "3.500", "3,500"}) {
            SCOPED_TRACE(std::string(typed) + " in " + locale);
            // Without decimals the digits after the mark are dropped, so 3.5 gives 3 mm and not 4.
            // It also shows that "3,500" is never read as 3500, even where the comma groups
            // thousands.
            spinner.SetPrecision(0, 0);
            user.Enter("length", typed);
            EXPECT_EQ(spinner.GetValue(), 0.003) << "without decimals";
            spinner.SetPrecision(3, 0);
            user.Enter("length", typed);
            EXPECT_EQ(spinner.GetValue(), 0.0035);
            EXPECT_EQ(user.Shown("length"), shown);
        }
    }
}

TEST_F(Toolkit, AStepIsRoundedWhateverMakesIt)
{
    auto& spinner = AddLength(root);
    ZYBDfuFrameToolbox::SetLengthMinMaxStep(&spinner, 0, -1, 1, 0.1, 0, 0);
    QWidget& field = user.Input("length");
    field.activateWindow();
    field.setFocus();
    Settle();

    // A point five pixels in from the bottom right corner lies on the down arrow.
    QPoint const lowerArrow = field.rect().bottomRight() - QPoint(5, 5);
    std::function<void()> const stepsDown[] = {
        [&] { QTest::keyClick(&field, Qt::Key_Down); },
        [&] { QTest::mouseClick(&field, Qt::LeftButton, {}, lowerArrow); },
        [&] {
            // An angle of -120 is one notch of a common wheel toward the user.
            QWheelEvent turn(lowerArrow, field.mapToGlobal(lowerArrow), {}, {0, -120}, {}, {}, Qt::NoScrollPhase,
                             false);
            QCoreApplication::sendEvent(&field, &turn);
        },
    };
    for (auto const& stepDown : stepsDown) {
        // Starting at 0.4 mm, plain subtraction in `double` already gives 0.30000000000000004
        // after one step. The comparisons are exact, so each step has to round its result, also at
        // zero and below it.
        spinner.SetValue(0.0004, 0);
        for (QString const expected : {"0.3", "0.2", "0.1", "0", "-0.1"}) {
            stepDown();
            EXPECT_EQ(user.Shown("length"), expected + " mm");
            EXPECT_EQ(spinner.GetValue(), expected.toDouble() / 1000);
        }
    }
    // Three ways of stepping, five steps each.
    EXPECT_EQ(notifications, 15);
}

TEST_F(Toolkit, RadiosAreExclusiveAndNotifyAfterBothChanged)
{
    auto& first = Add<ZYBDlgRadioButton>(root, "first", 0);
    auto& second = Add<ZYBDlgRadioButton>(root, "second", 0);
    std::vector<std::pair<unsigned long, unsigned long>> seen;
    root.AddAnalyseNotificationCB(
        &second, second.GetRadBModifyNotification(),
        [&](auto...) { seen.emplace_back(first.GetState(), second.GetState()); }, nullptr);

    second.SetState(Checked, 0);
    first.SetState(Checked, 0);
    EXPECT_EQ(second.GetState(), Unchecked);
    // The first click moves the mark from `first` to `second`, and the callback must already see
    // both new states. The second click changes nothing, yet notifies again and does not clear the
    // button.
    user.Click("second");
    user.Click("second");
    EXPECT_EQ(seen, decltype(seen)(2, {Unchecked, Checked}));
    // Exclusive does not mean that one is always checked: a program call can leave the group
    // empty.
    second.SetState(Unchecked, 0);
    EXPECT_EQ(std::pair(first.GetState(), second.GetState()), std::pair(Unchecked, Unchecked));
}

TEST_F(Toolkit, NothingEnablesWhatAClosedPadlockHolds)
{
    auto& frame = Add<ZYBDlgFrame>(root, "frame", 0);
    auto& child = Add<ZYBDlgCheckButton>(frame, "child", 0);
    auto& closed = Add<ZYBDlgLock>(root, "closed", ZYBSettingInfo{true}, 0);
    auto& open = Add<ZYBDlgLock>(root, "open", ZYBSettingInfo{}, 0);
    // Both padlocks hold the same frame, and the open one is associated last, so it would win if
    // the latest padlock decided.
    closed.AddAssociatedDialog(&frame);
    open.AddAssociatedDialog(&frame);
    closed.SetLongHelp("Help.");

    frame.SetSensitivity(Enabled);
    child.SetSensitivity(Enabled);
    EXPECT_FALSE(user.IsEnabled("child"));
    EXPECT_TRUE(user.Input("closed").toolTip().contains("administrator"));

    unsigned long state = 0;
    open.GetAssociatedDialogSensitivity(state);
    EXPECT_EQ(state, Enabled) << "a padlock answers from its lock, not from the widget";
}

TEST_F(Toolkit, AChooserNotifiesEveryPickAndCountsFromOne)
{
    auto& chooser = Add<ZYBComboDashed>(root, "type", 0, 3, 0);
    Count(chooser, chooser.GetCombo()->GetComboSelectNotification());
    chooser.AddOtherType("S_DrwBreakLine8", 1);
    // This is what -1 becomes as an unsigned number; a real entry must still be shown afterwards.
    chooser.SetSelect(0xFFFFFFFF);
    EXPECT_EQ(user.Shown("type"), "Dashed");

    user.Enter("type", "Break line");
    // Picking the entry that already stands counts as a pick, hence two notifications.
    user.Enter("type", "Break line");
    EXPECT_EQ(chooser.GetSelect(), 8U);
    EXPECT_EQ(notifications, 2);
}

TEST_F(Toolkit, TheColourChooserShowsAndPicksAnyColour)
{
    auto& chooser = Add<ZYBComboColor>(root, "color", 0, 1, 2, 3, 0, 0, 0);
    Count(chooser, chooser.GetCombo()->GetComboSelectNotification());
    auto const pickOther = [&](QDialog::DialogCode answer) {
        user.Enter("color", "Other…");
        auto* dialog = root.GetPeer().Widget()->findChild<QColorDialog*>();
        dialog->setCurrentColor({10, 20, 30});
        // `QColorDialog` makes `done` protected, so the call goes through the public one of its
        // base class.
        static_cast<QDialog*>(dialog)->done(answer);
        Settle();
    };

    pickOther(QDialog::Rejected);
    EXPECT_EQ(user.Shown("color"), "#010203");
    EXPECT_EQ(notifications, 0);

    pickOther(QDialog::Accepted);
    unsigned red = 0, green = 0, blue = 0;
    chooser.GetSelectedColor(&red, &green, &blue);
    EXPECT_EQ(std::tuple(red, green, blue), std::tuple(10, 20, 30));
    // In hexadecimal 10, 20 and 30 are 0A, 14 and 1E.
    EXPECT_EQ(user.Shown("color"), "#0A141E");
    EXPECT_EQ(notifications, 1);
}

TEST_F(Toolkit, ASubDialogTakesTypedTextAndOutlivesItsCloseCallback)
{
    auto* dialog = new ZYBDlgDialog(&root, "dialog", ZYBDlgStyles::SubDialog);
    auto& spinner = AddLength(*dialog);
    QPointer<QWidget> const widget = dialog->GetPeer().Widget();
    double valueAtClose = 0;
    root.AddAnalyseNotificationCB(
        dialog, dialog->GetDiaCLOSENotification(),
        [&](auto...) {
            // The destruction is only requested here, so the spinner can still be read on the next
            // line. Its value must already include the 42, which was typed but never confirmed
            // with Return.
            dialog->RequestDelayedDestruction();
            valueAtClose = spinner.GetValue();
        },
        nullptr);
    dialog->SetVisibility(ZYBDlgState::Shown);
    EXPECT_EQ(widget->windowModality(), Qt::WindowModal);

    user.Type("length", "42");
    user.Press(QDialogButtonBox::Close);
    EXPECT_DOUBLE_EQ(valueAtClose, 0.042);
    EXPECT_TRUE(widget.isNull());
}

TEST_F(Toolkit, AParentMayDestroyADialogThatWaitsForItsDestruction)
{
    auto* parent = new ZYBDlgFrame(&root, "parent", 0);
    (new ZYBDlgDialog(parent, "dialog", 0))->RequestDelayedDestruction();
    // The dialog goes with its parent while its own destruction is still pending; the pending
    // request must then find nothing left to destroy.
    delete parent;
    Settle();
    EXPECT_THAT(root.GetPeer().Widget()->findChildren<QWidget*>(), testing::IsEmpty());
}

} // namespace
