/*
 * Opens a sub-dialog window and, if it was given a first rectangle, carries its place and size
 * from one opening to the next through preferences. The constructor restores the rectangle and
 * `Close` remembers it. Both build their keys from the window's name, so a renamed window no
 * longer finds its old rectangle.
 */
#include "form/SubDialog.h"

#include "support/Repositories.h"

namespace drafting {
namespace {

/// The preference of each field is the name of the sub-dialog with this ending.
constexpr std::pair<char const*, int ZYBDlgRect::*> rectFields[] = {
    {"X", &ZYBDlgRect::x}, {"Y", &ZYBDlgRect::y}, {"Width", &ZYBDlgRect::width}, {"Height", &ZYBDlgRect::height}};

} // namespace

SubDialog::SubDialog(ZYBDialog& page, ZYBString const& name, std::optional<ZYBDlgRect> const& firstRect)
    : _window(new ZYBDlgDialog(&page, name, firstRect ? ZYBDlgStyles::ResizableSubDialog : ZYBDlgStyles::SubDialog)),
      _remembersRect(firstRect.has_value())
{
    if (_window && firstRect)
        RestoreRect(*firstRect);
}

void SubDialog::Close()
{
    // The rectangle is read from the window, so this comes before the request to destroy it.
    if (_remembersRect)
        RememberRect();
    _window->RequestDelayedDestruction();
}

void SubDialog::RestoreRect(ZYBDlgRect rect)
{
    auto* preferences = OpenPreferences();
    if (!preferences)
        return;
    // Each field enters with its value from the first rectangle. A window named "dlgA" reads
    // "dlgAX", "dlgAY", "dlgAWidth" and "dlgAHeight".
    for (auto const& [ending, field] : rectFields)
        preferences->ReadPreference((_window->GetName() + ending).ConvertToChar(), &(rect.*field), 1);
    _window->SetRectDimensions(rect);
}

void SubDialog::RememberRect() const
{
    auto* preferences = OpenPreferences();
    if (!preferences)
        return;
    ZYBDlgRect const rect = _window->GetRectDimensions();
    // One failed write returns before the save below.
    for (auto const& [ending, field] : rectFields)
        if (preferences->WritePreference((_window->GetName() + ending).ConvertToChar(), &(rect.*field), 1) !=
            ZYBAttr::Done)
            return;
    preferences->SaveRepository(nullptr);
}

} // namespace drafting
