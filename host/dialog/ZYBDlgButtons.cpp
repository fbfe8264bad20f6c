/*
 * Wraps Qt's check box, radio button and push button and turns their signals into notifications.
 * What the user does arrives through those signals, whereas SetState changes the button with its
 * signals blocked and then notifies only if asked. One notification object serves all buttons for
 * the same kind of event.
 */
#include <host/dialog/ZYBDlgButtons.h>

#include <host/dialog/qt/ZYBDlgPeer.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

ZYBNotification checkModified{"ChkBModify"};
ZYBNotification checkDoubleClicked{"ChkBDoubleClick"};
ZYBNotification radioModified{"RadBModify"};
ZYBNotification pushed{"PushBActivate"};

// QCheckBox has no signal for a double click, so this hands the event to a callback after Qt's own
// handling. The callback must be set before the first double click arrives.
class CheckBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

    std::function<void()> doubleClicked;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QCheckBox::mouseDoubleClickEvent(event);
        doubleClicked();
    }
};

unsigned long StateOf(ZYBDialog const& button)
{
    return button.GetPeer().Widget<QAbstractButton>()->isChecked() ? ZYBDlgState::Checked : ZYBDlgState::Unchecked;
}

void ShowState(ZYBDialog const& dialog, unsigned long state)
{
    auto* button = dialog.GetPeer().Widget<QAbstractButton>();
    QSignalBlocker const silence(button);
    // Qt does not let the last radio of a group go off.
    bool const exclusive = button->autoExclusive();
    // Exclusivity stays on while a radio is switched on, since that is what turns the others off.
    // It is lifted only to switch one off. A check box is not exclusive by default, so for it
    // nothing changes.
    button->setAutoExclusive(exclusive && state == ZYBDlgState::Checked);
    button->setChecked(state == ZYBDlgState::Checked);
    button->setAutoExclusive(exclusive);
}

/// Qt sees to this only once a radio of the group has had the focus.
void TabToTheRadioThatIsOn(QWidget const* group)
{
    auto const radios = group ? group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly) : QList<QRadioButton*>();
    bool const noneIsOn = std::ranges::none_of(radios, &QRadioButton::isChecked);
    // With none on, Tab can reach each radio. Otherwise it reaches only the one that is on, and
    // the rest take the focus by a click.
    for (QRadioButton* radio : radios)
        radio->setFocusPolicy(noneIsOn || radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

ZYBDlgCheckButton::ZYBDlgCheckButton(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/)
    : ZYBDlgControl(parent, name)
{
    auto* box = GetPeer().CreateRow<CheckBox>();
    // No wider than its text, which is all of it that reacts to a click.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->doubleClicked = [this] { SendNotification(&checkDoubleClicked); };
    QObject::connect(box, &QCheckBox::toggled, [this] { SendNotification(&checkModified); });
}

unsigned long ZYBDlgCheckButton::GetState() const
{
    return StateOf(*this);
}

void ZYBDlgCheckButton::SetState(unsigned long state, int notify)
{
    ShowState(*this, state);
    // Notifies even if the button was already in this state.
    if (notify)
        SendNotification(&checkModified);
}

ZYBNotification* ZYBDlgCheckButton::GetChkBModifyNotification() const
{
    return &checkModified;
}

ZYBNotification* ZYBDlgCheckButton::GetChkBDoubleClickNotification() const
{
    return &checkDoubleClicked;
}

ZYBDlgRadioButton::ZYBDlgRadioButton(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/)
    : ZYBDlgControl(parent, name)
{
    auto* radio = GetPeer().CreateRow<QRadioButton>();
    auto const notifyIf = [this](bool picked) {
        if (picked)
            SendNotification(&radioModified);
    };
    // The arrow keys toggle without a click, and a click on the radio that is on toggles nothing.
    QObject::connect(radio, &QRadioButton::toggled, notifyIf);
    // A click on a radio that is off stores false here, notifies through toggled, and clicked then
    // adds nothing. On a radio that is on it stores true, nothing toggles, and clicked notifies.
    // Either way there is one notification.
    QObject::connect(radio, &QRadioButton::pressed, [this, radio] { _wasOnWhenPressed = radio->isChecked(); });
    QObject::connect(radio, &QRadioButton::clicked, [this, notifyIf] { notifyIf(_wasOnWhenPressed); });
}

unsigned long ZYBDlgRadioButton::GetState() const
{
    return StateOf(*this);
}

void ZYBDlgRadioButton::SetState(unsigned long state, int notify)
{
    ShowState(*this, state);
    // Must follow ShowState, as it reads which radio is on now.
    TabToTheRadioThatIsOn(GetPeer().Widget()->parentWidget());
    if (notify)
        SendNotification(&radioModified);
}

ZYBNotification* ZYBDlgRadioButton::GetRadBModifyNotification() const
{
    return &radioModified;
}

ZYBDlgPushButton::ZYBDlgPushButton(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle /*style*/)
    : ZYBDlgControl(parent, name)
{
    auto* button = GetPeer().CreateRow<QPushButton>();
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Roomy enough for most titles, so that buttons in a column are alike.
    constexpr int usualCharacters = 18;
    // With digits 8 pixels wide the minimum is 18 * 8 = 144 pixels, while a button that asks for
    // 170 gets 170.
    button->setMinimumWidth(
        std::max(button->sizeHint().width(), usualCharacters * button->fontMetrics().horizontalAdvance('0')));
    QObject::connect(button, &QPushButton::clicked, [this] { SendNotification(&pushed); });
}

ZYBNotification* ZYBDlgPushButton::GetPushBActivateNotification() const
{
    return &pushed;
}
