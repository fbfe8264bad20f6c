#pragma once

#include "Tour.h"
#include "support/Sandbox.h"

#include <host/dialog/qt/ZYBDlgPeer.h>

#include <QComboBox>
#include <QDialogButtonBox>

#include <gmock/gmock.h>

/// Works a window as its user would. Controls go by the name that the page gives them; one that is not on show
/// ends the test with an exception.
class Driver
{
public:
    explicit Driver(QWidget& window);
    explicit Driver(ZYBDialog const& root) : Driver(*root.GetPeer().Widget()) {}

    bool Has(QString const& name) const { return !VisibleIn<QWidget>(_window, name).isEmpty(); }
    /// The widget that takes the input of that control.
    QWidget& Input(QString const& name) const;
    QComboBox& Combo(QString const& name) const { return dynamic_cast<QComboBox&>(Input(name)); }
    /// The row in the grid of its parent.
    int Row(QString const& name) const;

    bool IsEnabled(QString const& name) const { return Input(name).isEnabled(); }
    /// "on" or "off" for a check or radio button, else the text shown.
    QString Shown(QString const& name) const;

    void Click(QString const& name) const;
    /// Replaces the text, and leaves it unfinished.
    void Type(QString const& name, QString const& text) const;
    /// Picks a line, or types and finishes a text; a button is clicked whatever the text.
    void Enter(QString const& name, QString const& text) const;
    /// Presses a button of the topmost dialog.
    void Press(QDialogButtonBox::StandardButton button) const;
    void ShowPage(QString const& title) const;

private:
    QWidget& Find(QString const& name) const;

    QWidget& _window;
};

/// The controls below `root` that take input.
QList<QWidget*> InputsIn(QWidget const& root);
