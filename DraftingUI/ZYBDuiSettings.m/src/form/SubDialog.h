#pragma once

#include "form/Panel.h"

namespace drafting {

/// An open sub-dialog with its controls, which are forgotten together. The window belongs to the dialog tree.
class SubDialog
{
public:
    /// With `firstRect` the window can be resized, and is shown where it was last closed, in this run or an
    /// earlier one.
    SubDialog(ZYBDialog& page, ZYBString const& name, std::optional<ZYBDlgRect> const& firstRect);

    /// Null when it could not be created.
    ZYBDlgDialog* Window() const { return _window; }
    Panel& Controls() { return _controls; }

    void Close();

private:
    void RestoreRect(ZYBDlgRect rect);
    void RememberRect() const;

    ZYBDlgDialog* _window;
    bool _remembersRect;
    Panel _controls;
};

} // namespace drafting
