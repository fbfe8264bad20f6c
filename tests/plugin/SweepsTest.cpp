// Walks over every page and sub-dialog: as a user meets them, and under faults.

#include "options/Defaults.h"
#include "plugin/Fixture.h"
#include "support/AllocationFault.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

QStringList AllKeys()
{
    QStringList keys;
    for (auto const& [key, preset] : drafting::defaults)
        keys << key;
    // The resource supplies keys beyond the compiled table; leaving it out would let the sweeps
    // miss the settings behind them.
    for (auto const& [key, value] : ZYBPrescribedSettings::Read(":/DraftingOptions.defaults.json").values)
        keys << QString::fromStdString(key);
    return keys;
}

/// Calls `visit` with each page and each of its sub-dialogs.
void ForEachSheet(QWidget& window, auto visit)
{
    ForEachPage(window, [&](QString const&, QWidget& page) {
        visit(page);
        ForEachSubDialog(page, visit);
    });
}

/// The same in the two modes that have a sub-dialog of their own. Nothing may be logged, and nothing saved.
void LookAtEverything(QJsonObject const& administrator, auto visit)
{
    // A set, because most sub-dialogs are met in both modes and must count once.
    QSet<QString> subDialogs;
    std::string const log = LogOf([&] {
        for (int const mode : {2, 3}) {
            QJsonObject prescribed = administrator;
            // The mode is prescribed by the administrator rather than put in the user's file. This
            // replaces whatever values the caller passed, but keeps the locks.
            prescribed["values"] = QJsonObject{{"DrwGenerationModeVal", mode}};
            Options options("General", {}, prescribed);
            ForEachSheet(options.window, [&](QWidget& sheet) {
                // A page is embedded in the main window, while a sub-dialog is a window itself.
                if (sheet.isWindow())
                    subDialogs << sheet.objectName();
                visit(sheet);
            });
            EXPECT_EQ(options.Save(), QJsonObject());
        }
    });
    EXPECT_EQ(log, "");
    // Guards the sweeps against passing because the walk opened too few dialogs.
    EXPECT_EQ(subDialogs.size(), 16);
}

/// Sends each control input that would change it, push buttons excepted.
void EditEverything(QWidget& sheet)
{
    for (QWidget* input : InputsIn(sheet)) {
        if (qobject_cast<QPushButton*>(input))
            continue;
        // Space toggles boxes and radios, Up steps fields and combos. The digit that follows also
        // changes fields that take typed text.
        QTest::keyClick(input, qobject_cast<QAbstractButton*>(input) ? Qt::Key_Space : Qt::Key_Up);
        QTest::keyClick(input, Qt::Key_1);
    }
}

TEST(Usability, EveryControlHasANameAndAHelpAndNothingIsCutOff)
{
    LookAtEverything({}, [](QWidget& sheet) {
        EXPECT_NE(sheet.window()->windowTitle(), "");
        // A sub-dialog has to fit a screen 1366 pixels wide; a page has to fit its scroll area, or
        // it would need sideways scrolling.
        EXPECT_LE(sheet.width(), sheet.isWindow() ? 1366 : sheet.parentWidget()->width());
        for (QWidget const* input : InputsIn(sheet)) {
            SCOPED_TRACE(input->objectName().toStdString());
            EXPECT_NE(input->accessibleName(), "");
            EXPECT_TRUE(input->toolTip().endsWith('.'));
            EXPECT_GE(input->width(), input->sizeHint().width());
            if (auto const* combo = qobject_cast<QComboBox const*>(input)) {
                EXPECT_EQ(combo->findText(""), -1);
            }
        }
        for (QLabel const* label : VisibleIn<QLabel>(sheet)) {
            SCOPED_TRACE(label->parent()->objectName().toStdString());
            EXPECT_GE(label->width(), label->sizeHint().width());
            // A label whose class overrides sizeHint differs from the plain QLabel answer. Such a
            // label draws an icon and may go without text.
            bool const showsIcon = label->sizeHint() != label->QLabel::sizeHint();
            EXPECT_TRUE(showsIcon || !label->text().isEmpty());
        }
    });
}

TEST(Usability, TabReachesEveryControlInReadingOrder)
{
    LookAtEverything({}, [](QWidget& sheet) {
        QList<QWidget*> unreached = InputsIn(sheet);
        // Tab stops at the radio that is on; the arrow keys reach the others.
        unreached.removeIf([](QWidget const* input) {
            auto const* radio = qobject_cast<QRadioButton const*>(input);
            return !input->isEnabled() || (radio && !radio->isChecked());
        });
        sheet.window()->activateWindow();
        Settle();
        // On a page the walk starts from the page list, so that the next Tab leads into the page.
        if (!sheet.isWindow())
            PageList(*sheet.window()).setFocus();

        // Starts above the sheet, so the first control counts as lying below it.
        QPoint previous(0, -100);
        // The limit ends the walk if the focus goes round without reaching the remaining controls.
        for (int presses = 0; presses < 60 && !unreached.isEmpty(); ++presses) {
            QWidget* focus = sheet.window()->focusWidget();
            ASSERT_NE(focus, nullptr);
            if (unreached.removeOne(focus)) {
                QPoint const place = focus->mapTo(&sheet, QPoint());
                // Tops closer than half the height count as one row: with a height of 24, a
                // difference of 11 is the same row and the next control must be further right.
                // Otherwise it must be further down.
                bool const sameRow = std::abs(place.y() - previous.y()) < focus->height() / 2;
                EXPECT_TRUE(sameRow ? place.x() > previous.x() : place.y() > previous.y())
                    << focus->objectName().toStdString();
                previous = place;
            } else if (qobject_cast<QDialogButtonBox*>(focus->parent())) {
                // The dialog's buttons come last, so what is still unreached here is reported
                // below.
                break;
            }
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        for (QWidget const* input : unreached)
            ADD_FAILURE() << "not reached before the buttons: " << input->objectName().toStdString();
    });
}

TEST(Usability, TheFocusIsAlwaysInView)
{
    Options options("General");
    // At this height the pages need scrolling, so the focus can move to a control that is out of
    // view.
    options.window.resize(options.window.width(), 300);
    ForEachSheet(options.window, [](QWidget& sheet) {
        QWidget& window = *sheet.window();
        window.activateWindow();
        Settle();
        for (int presses = 0; presses < 45; ++presses) {
            // Goes backwards, which brings controls in from the upper edge and, after wrapping
            // round, from the lower one. Only the height is compared, so clipping at the sides
            // does not count.
            QTest::keyClick(window.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QWidget const& focus = *window.focusWidget();
            ASSERT_EQ(focus.visibleRegion().boundingRect().height(), focus.height())
                << focus.objectName().toStdString();
        }
    });
}

TEST(Usability, ThePageStaysPutWhenTheWindowGetsItsFocusBack)
{
    Options options("Manipulators");
    options.window.resize(options.window.width(), 300);
    options.window.activateWindow();
    Settle();
    options.Input("_checkManipMoveLeaderMod").setFocus();
    QScrollBar& scrollBar = *PageArea(options.window).verticalScrollBar();
    // Shows that the focused control lies below the visible part; otherwise the final 0 would
    // prove nothing.
    EXPECT_GT(scrollBar.value(), 0);

    // Scrolls the focused control out of view by hand. Getting the window's focus back must not
    // jump to it again.
    scrollBar.setValue(0);
    QWidget other;
    other.show();
    for (QWidget* window : {&other, static_cast<QWidget*>(&options.window)}) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    EXPECT_EQ(scrollBar.value(), 0);
}

TEST(Usability, TheWheelScrollsThePageAndLeavesFieldsWithoutTheFocusAlone)
{
    Options options("General");
    options.window.resize(options.window.width(), 400);
    Settle();
    QScrollBar& scrollBar = *PageArea(options.window).verticalScrollBar();
    for (char const* name : {"editorGridSpacing", "comboBackgroundColor"}) {
        scrollBar.setValue(0);
        QWidget const& field = options.Input(name);
        QPoint const place = field.mapTo(&options.window, field.rect().center());
        // One notch downwards, sent to the native window so that Qt itself finds the widget under
        // the pointer. It is marked spontaneous to pass for an event from the window system.
        QWheelEvent turn(place, options.window.mapToGlobal(place), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&turn);
        qApp->notify(options.window.windowHandle(), &turn);
        EXPECT_GT(scrollBar.value(), 0) << name;
    }
    // The page scrolled, and neither the spinner nor the combo took the turn as a change of value.
    EXPECT_EQ(options.Save(), QJsonObject());
}

TEST(Faults, WithEveryKeyLockedNothingCanBeEdited)
{
    LookAtEverything(Locks(AllKeys()), [](QWidget& sheet) {
        // Push buttons may stay enabled, since their sub-dialogs can still be looked at. The edits
        // that follow must have no effect, which the empty save and log in LookAtEverything
        // confirm.
        for (QWidget const* input : InputsIn(sheet))
            EXPECT_TRUE(!input->isEnabled() || input->inherits("QPushButton")) << input->objectName().toStdString();
        EditEverything(sheet);
    });
}

using HostileValues = testing::TestWithParam<QJsonValue>;

TEST_P(HostileValues, AreSurvivedAndLeftAsTheyAreByOnlyLooking)
{
    // The hostile value is also tried as the mode itself. Modes 2 and 3 follow because a bad mode
    // would not lead to their sub-dialogs.
    for (QJsonValue const& mode : {GetParam(), QJsonValue(2), QJsonValue(3)}) {
        QJsonObject user;
        for (QString const& key : AllKeys())
            user[key] = GetParam();
        user["DrwGenerationModeVal"] = mode;
        LogOf([&] {
            Options options("General", user);
            std::string const before = ReadFile(options.UserFile());
            ForEachSheet(options.window, [](QWidget& sheet) {
                // Painting and interpreting the text make each widget work with its value, and a
                // spin box may correct itself on the way. Such a correction must not count as an
                // edit.
                sheet.grab();
                for (auto* field : VisibleIn<QAbstractSpinBox>(sheet))
                    field->interpretText();
            });
            options.Press(Button::Ok);
            // The file is compared as text, so even rewriting an equal value in another form would
            // be noticed.
            EXPECT_EQ(ReadFile(options.UserFile()), before);

            // OK closed the window, so it is shown again before the edits. These must reach the
            // file despite the bad values around them.
            options.window.show();
            ForEachSheet(options.window, EditEverything);
            EXPECT_NE(options.Save(), QJsonObject());
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, HostileValues,
                         testing::Values(INT_MAX, INT_MIN, qint64{UINT_MAX}, 1e300, -1e30, 2.5, "text", QJsonValue()));

using FailedAllocation = testing::TestWithParam<std::tuple<char const*, int>>;

TEST_P(FailedAllocation, CostsAtMostWhatWasBeingMade)
{
    auto const [stem, mode] = GetParam();
    Host host({{"DrwGenerationModeVal", mode}});
    auto const keepsTheDefaultsInForce = CreateEditor("Gen");
    long faults = 0;
    // Each round lets a later allocation fail, until a round completes without meeting its fault.
    // If the work makes 40 allocations, rounds 0 to 39 fail, round 40 ends the loop and faults
    // stays at 40.
    for (bool failed = true; failed; faults += failed) {
        ZYBDlgFrame parent(nullptr, "parent", 0);
        QWidget& page = *parent.GetPeer().Widget();
        // Armed only after the frame and its page exist, so that the failures hit the editor's
        // work and not the test's own setup.
        AllocationFault const fault(faults);
        LogOf([&, stem = stem] {
            // A failed creation may give null, and the round is then over. The log is not checked,
            // as complaints are legitimate here.
            auto const editor = CreateEditor(stem);
            if (!editor)
                return;
            editor->BuildFrame(&parent);
            editor->InitializeFrame(nullptr);
            page.show();
            ForEachSubDialog(page, EditEverything);
            EditEverything(page);
            // The edits are taken back before the save, so the user's file must stay unchanged
            // whichever allocation failed.
            editor->ResetToAdminValues();
            editor->CancelSettings(nullptr);
            editor->SaveSettings(nullptr);
        });
        failed = fault.Happened();
        ASSERT_EQ(host.Changes(), QJsonObject());
    }
    // Shows that the faults really struck; a loop that ended at once would otherwise pass.
    EXPECT_GT(faults, 30);
}

INSTANTIATE_TEST_SUITE_P(, FailedAllocation,
                         testing::Values(std::tuple("Admin", 0), std::tuple("Annot", 0), std::tuple("Dim", 0),
                                         std::tuple("Gal", 0), std::tuple("Gen", 0), std::tuple("Geo", 0),
                                         std::tuple("Layout", 0), std::tuple("Manip", 0), std::tuple("Plix", 0),
                                         std::tuple("View", 2), std::tuple("View", 3)),
                         [](auto const& test) {
                             // Adds the mode to the stem, because View runs twice and test names
                             // must be unique: View2 and View3.
                             return std::get<0>(test.param) + std::to_string(std::get<1>(test.param));
                         });

} // namespace
