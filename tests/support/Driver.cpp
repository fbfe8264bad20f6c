/*
 * Finds controls by name among the visible widgets and works them with key and mouse events. The
 * name is looked up afresh in each call, so a change of page leaves nothing stale. Input steps
 * from a named container to the first widget in it that takes input, and Click, Type and Enter
 * build on that. Type alone of the actions does not settle.
 */
#include "support/Driver.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTest>

namespace {

std::runtime_error Missing(QString const& what)
{
    return std::runtime_error("not on show: " + what.toStdString());
}

void Pick(QComboBox& combo, QString const& text)
{
    int const line = combo.findText(text);
    if (line < 0)
        throw Missing(text);
    // A box that opens no popup, such as a disabled one, is left as it is without an exception.
    QTest::keyClick(&combo, Qt::Key_Space);
    if (!combo.view()->isVisible())
        return;
    combo.view()->setCurrentIndex(combo.model()->index(line, 0));
    QTest::keyClick(combo.view(), Qt::Key_Return);
}

} // namespace

QList<QWidget*> InputsIn(QWidget const& root)
{
    QList<QWidget*> inputs = VisibleIn<QWidget>(root);
    // The line edit inside a spin box has the spin box as its focus proxy, so only the outer
    // widget stays.
    inputs.removeIf([](QWidget const* widget) {
        return widget->focusPolicy() == Qt::NoFocus || widget->focusProxy() ||
               qobject_cast<QDialogButtonBox*>(widget->parent());
    });
    return inputs;
}

Driver::Driver(QWidget& window) : _window(window)
{
    window.show();
    Settle();
}

QWidget& Driver::Find(QString const& name) const
{
    QList<QWidget*> const found = VisibleIn<QWidget>(_window, name);
    if (found.isEmpty())
        throw Missing(name);
    return *found.first();
}

QWidget& Driver::Input(QString const& name) const
{
    QWidget& control = Find(name);
    QList<QWidget*> const inputs = InputsIn(control);
    // A plain label takes no focus and holds no inputs, so it stands for itself and Shown can read
    // its text.
    return control.focusPolicy() != Qt::NoFocus || inputs.isEmpty() ? control : *inputs.first();
}

int Driver::Row(QString const& name) const
{
    QWidget& control = Find(name);
    auto& grid = dynamic_cast<QGridLayout&>(*control.parentWidget()->layout());
    int row = -1, other = 0;
    // The row stays -1 if the control is not an item of that very grid.
    grid.getItemPosition(grid.indexOf(&control), &row, &other, &other, &other);
    return row;
}

QString Driver::Shown(QString const& name) const
{
    QWidget const& input = Input(name);
    if (auto const* button = qobject_cast<QAbstractButton const*>(&input))
        return button->isChecked() ? "on" : "off";
    return input.property(input.inherits("QComboBox") ? "currentText" : "text").toString();
}

void Driver::Click(QString const& name) const
{
    QWidget& button = Input(name);
    // Near the left edge the click hits a check box's indicator; the middle of a wide one may lie
    // beyond its label.
    QTest::mouseClick(&button, Qt::LeftButton, {}, {8, button.height() / 2});
    Settle();
}

void Driver::Type(QString const& name, QString const& text) const
{
    QWidget& field = Input(name);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&field, text);
}

void Driver::Enter(QString const& name, QString const& text) const
{
    QWidget& input = Input(name);
    if (qobject_cast<QAbstractButton*>(&input)) {
        Click(name);
    } else if (auto* combo = qobject_cast<QComboBox*>(&input)) {
        Pick(*combo, text);
    } else {
        Type(name, text);
        // A key that a disabled box ignores goes on to its parents, where Return could press a
        // dialog's default button.
        if (qobject_cast<QAbstractSpinBox*>(&input) && input.isEnabled())
            QTest::keyClick(&input, Qt::Key_Return);
    }
    Settle();
}

void Driver::Press(QDialogButtonBox::StandardButton button) const
{
    for (auto* box : VisibleIn<QDialogButtonBox>(_window)) {
        if (QPushButton* push = box->button(button)) {
            push->click();
            return Settle();
        }
    }
    throw Missing("the button");
}

void Driver::ShowPage(QString const& title) const
{
    QList<QListWidgetItem*> const items = PageList(_window).findItems(title, Qt::MatchExactly);
    if (items.isEmpty())
        throw Missing(title);
    PageList(_window).setCurrentItem(items.first());
    Settle();
}
