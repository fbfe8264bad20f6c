/*
 * Checks the lockable controls and the services that read and write them. Most tests build their
 * controls under a root frame, act on them directly, through the services or through a Driver, and
 * then compare what control, padlock and widget report. The padlock's answer comes from the
 * replacement method below, which reads a flag shared by the whole program, so a test that changes
 * the flag has to restore it. A deliberately failed allocation yields controls without a widget,
 * whose fallback values are checked as well.
 */
#include "ZYBDrwLockFrame.h"
#include "ZYBDrwLockLabel.h"
#include "ZYBDrwSettingsServices.h"
#include "support/AllocationFault.h"
#include "support/Driver.h"

#include <host/dialog/ZYBDlgLock.h>
#include <host/settings/ZYBRepositories.h>
#include <host/system/ZYBResult.h>

#include <QScopedValueRollback>

namespace {
// When false, an open padlock leaves the caller's state as it was; a closed one answers either
// way.
bool openPadlocksAnswer = true;
}

// Replaces the host's in this program: another host's padlock may answer only while it is closed.
void ZYBDlgLock::GetAssociatedDialogSensitivity(unsigned long& state) const
{
    // Without an answer, state keeps what the caller put there, so the caller's initial value
    // becomes the result.
    if (_locked || openPadlocksAnswer)
        state = _locked ? ZYBDlgState::Disabled : ZYBDlgState::Enabled;
}

namespace {

using namespace ZYBDlgState;
using Services = ZYBDrwSettingsServices;

struct Controls : testing::Test {
    // Extra arguments follow the setting info, so (0, 3) reaches ZYBDrwLockComboWeight as its last
    // two. Every control made here is named "control", and root is its parent.
    template <class Control>
    Control& Make(auto... arguments)
    {
        return *new Control(&root, "control", ZYBSettingInfo(), arguments...);
    }

    /// The third allocation is the widget's, after the frame's and the padlock's.
    template <class Control>
    Control& MakeWithoutWidget(auto... arguments)
    {
        // The count starts at zero, so 2 selects the third allocation. The control must be built
        // while this object is alive.
        AllocationFault const fault(2);
        return Make<Control>(arguments...);
    }

    ZYBDlgFrame root{nullptr, "root", 0};
};

// Only the first control has both a repository and a locked key, so it alone stays Disabled when
// Enabled is requested.
TEST_F(Controls, ThePadlockDecidesWhetherRequestsReachTheWidget)
{
    // Declared before the store, which takes its file from it, and therefore destroyed after it.
    Sandbox const sandbox;
    ZYBSettingStore store("Test", sandbox.UserFile(), {{}, {"locked"}});
    ZYBSettingRepository repository(store);
    ZYBDrwLockCheckButton locked(&repository, "locked", &root, "a", 0), open(&repository, "other", &root, "b", 0);
    ZYBDrwLockFrame withoutRepository(nullptr, "locked", &root, "c", 0);

    for (unsigned long const state : {Disabled, Enabled}) {
        for (ZYBDrwLockDialog* control : std::initializer_list<ZYBDrwLockDialog*>{&locked, &open, &withoutRepository}) {
            control->SetSensitivity(state);
            EXPECT_EQ(control->GetSensitivity(), control == &locked ? Disabled : state);
            EXPECT_EQ(control->GetDialog()->GetSensitivity(), control->GetSensitivity());
        }
    }
    // With a repository the name is the given one plus "_dialog"; without one, the key is
    // appended, so "c" and "locked" give "clocked".
    EXPECT_EQ(open.GetName().Text(), "b_dialog");
    EXPECT_EQ(withoutRepository.GetName().Text(), "clocked");
}

TEST_F(Controls, RequestsPassAPadlockThatGivesNoAnswer)
{
    // Restores the flag when the test ends, so later tests again get answers from open padlocks.
    QScopedValueRollback const silence(openPadlocksAnswer, false);
    auto& control = Make<ZYBDrwLockCheckButton>(0);
    for (unsigned long const state : {Disabled, Enabled}) {
        control.SetSensitivity(state);
        EXPECT_EQ(control.GetDialog()->GetSensitivity(), state);
        // The widget has taken the request, yet the control still reports Disabled, because no
        // padlock answer replaced that value.
        EXPECT_EQ(control.GetSensitivity(), Disabled);
    }
}

TEST_F(Controls, TheServicesHeedTheOverridesOfADerivedControl)
{
    struct Box : ZYBDrwLockIconBox {
        using ZYBDrwLockIconBox::ZYBDrwLockIconBox;
        // Makes the box its own sender, so the service accepts &box only if it calls this
        // override.
        ZYBDialog* GetDialog() override { return this; }
        int GetSelect() override { return 7; }
    };
    auto& box = Make<Box>(0);
    int index = 0;
    EXPECT_EQ(Services::GetValueFromIconBox(&box, &box, index), 0);
    EXPECT_EQ(index, 7);
}

TEST_F(Controls, ACopySharesTheWidgetAndLeavesItAlive)
{
    auto& spinner = Make<ZYBDrwLockSpinner>(0);
    {
        // Covers both copy construction and assignment over a control already built. The block
        // destroys both copies before spinner is used again.
        ZYBDrwLockSpinner copy = spinner, assigned(&root, "other", {}, 0);
        assigned = spinner;
        copy.SetValue(3, 0);
        assigned.SetLongHelp("Help");
    }
    EXPECT_EQ(spinner.GetValue(), 3);
    EXPECT_EQ(spinner.GetDialog()->GetLongHelp().Text(), "Help");
}

TEST_F(Controls, WithoutAWidgetEachAnswersItsFallback)
{
    auto& spinner = MakeWithoutWidget<ZYBDrwLockSpinner>(0);
    spinner.SetSensitivity(Enabled);
    EXPECT_EQ(spinner.GetSensitivity(), Disabled);
    EXPECT_EQ(spinner.GetName().Text(), "control");
    // Magnitude 11, precision 1 and unit 45 are the values reported when there is no widget to
    // ask.
    EXPECT_EQ(std::tuple(spinner.GetMagnitude(), spinner.GetPrecision(), spinner.GetUnit()), std::tuple(11, 1, 45));
    EXPECT_EQ(MakeWithoutWidget<ZYBDrwLockComboWeight>(0, 3).GetSelect(), 1U);
    EXPECT_EQ(MakeWithoutWidget<ZYBDrwLockComboSymbol>(0).GetSelect(), 0U);
    EXPECT_EQ(Services::UpdateCombo(&MakeWithoutWidget<ZYBDrwLockCombo>(0), 0), ZYBResult::Failure);
    // The inner expectation runs inside the lambda so that the message GetSelect writes is
    // captured along with its -1.
    EXPECT_THAT(LogOf([&] { EXPECT_EQ(MakeWithoutWidget<ZYBDrwLockIconBox>(0).GetSelect(), -1); }),
                testing::HasSubstr("ON POINTER :  [File: ZYBDrwLockIconBox"));
}

TEST_F(Controls, ASpacerHasNoLabelAndThePadlocksWidth)
{
    ZYBDrwLockLabel spacer(&root, "spacer", 0);
    spacer.SetTitle("Title");
    spacer.SetIconName("I_Ruler", "", "", "");
    spacer.SetGridConstraints(0, 0, 1, 1, ZYBDlgAttach::Corner);
    Make<ZYBDrwLockCheckButton>(0).SetGridConstraints(1, 0, 1, 1, ZYBDlgAttach::Cell);
    Driver const user(root);
    // The title set above is discarded, while the spacer still takes up the width of the padlock
    // "controlLock".
    EXPECT_EQ(spacer.GetTitle().Text(), "");
    EXPECT_EQ(user.Input("spacer").width(), user.Input("controlLock").width());
}

TEST_F(Controls, TheServicesReadOnlyTheSendersControl)
{
    auto& spinner = Make<ZYBDrwLockSpinner>(0);
    Services::UpdateSpinner(&spinner, -2.7);
    int whole = 9;
    // Refused senders are null, the control itself instead of its inner dialog, and the dialog of
    // another spinner. The 9 in whole must survive each refusal.
    for (ZYBCommand* stranger :
         std::initializer_list<ZYBCommand*>{nullptr, &spinner, Make<ZYBDrwLockSpinner>(0).GetDialog()})
        EXPECT_EQ(Services::GetValueFromSpinner(&spinner, stranger, whole), ZYBResult::Failure);
    EXPECT_EQ(Services::GetValueFromSpinner(nullptr, &root, whole), ZYBResult::Failure);
    EXPECT_EQ(whole, 9);

    EXPECT_EQ(Services::GetValueFromSpinner(&spinner, spinner.GetDialog(), whole), 0);
    // The fraction is cut toward zero: -2.7 becomes -2, where rounding or flooring would give -3.
    EXPECT_EQ(std::pair(whole, spinner.GetValue()), std::pair(-2, -2.0));
}

TEST_F(Controls, TheServicesRefuseAColourOutOfRange)
{
    auto& chooser = Make<ZYBDrwLockComboColor>();
    EXPECT_EQ(Services::UpdateComboColor(&chooser, 1, 2, 3), 0);
    // Components run from 0 to 255. A refused call changes nothing, so the name read below is
    // still that of 1, 2, 3.
    EXPECT_EQ(Services::UpdateComboColor(&chooser, 256, 0, 0), ZYBResult::Failure);
    EXPECT_EQ(Services::UpdateComboColor(&chooser, 0, 0, -1), ZYBResult::Failure);
    unsigned red = 0, green = 0, blue = 0;
    ZYBUnicodeString name;
    EXPECT_EQ(chooser.GetSelectedColor(&red, &green, &blue, &name), 0U);
    EXPECT_EQ(name.Text(), "#010203");
}

TEST_F(Controls, ThoseThatNoPageUsesCarryTheirValuesToo)
{
    auto& slider = Make<ZYBDrwLockSlider>(0);
    slider.SetRange(0, 10, 20);
    float position = 0;
    // 2.5 has an exact float representation, which allows the exact comparison below.
    Services::UpdateSlider(&slider, 2.5F);
    Services::GetValueFromSlider(&slider, slider.GetDialog(), position);
    EXPECT_EQ(position, 2.5F);

    auto& icons = Make<ZYBDrwLockIconBox>(0);
    for (char const* icon : {"I_Ruler", "I_Rotate"})
        static_cast<ZYBDlgIconBox*>(icons.GetDialog())->AddIcon(icon);
    int index = -1;
    icons.SetSelect("I_Rotate", 0);
    Services::GetValueFromIconBox(&icons, icons.GetDialog(), index);
    // Icons are numbered from zero in the order added, so I_Rotate has index 1; the initial -1
    // would reveal a read that did nothing.
    EXPECT_EQ(index, 1);

    auto& symbols = Make<ZYBDrwLockComboSymbol>(0);
    Services::UpdateComboSymbol(&symbols, 4);
    Services::GetValueFromComboSymbol(&symbols, symbols.GetDialog(), index);
    EXPECT_EQ(index, 4);
}

} // namespace
