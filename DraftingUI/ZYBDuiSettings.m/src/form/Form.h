#pragma once

#include "form/Grid.h"
#include "form/SubDialog.h"

#include <list>

namespace drafting {

/// What every page does alike: it loads the page's settings, shows them in the controls placed on it, stores each
/// edit at once, and opens and closes the sub-dialogs. It is a member of its page.
class Form
{
public:
    Form(ZYBDlgFrame& page, char const* catalogue) : _page(page), _catalogue(catalogue) {}
    Form(Form const&) = delete;
    Form& operator=(Form const&) = delete;

    ZYBDlgFrame& Page() const { return _page; }
    /// The page's `GetResourceFilename`.
    char* ResourceFilename(int index);
    /// A text of the page's catalogue.
    ZYBUnicodeString Message(char const* key) const;

    /// The grid of the page itself.
    Grid& Root() { return _root; }

    /// Calls every Get accessor: in the order of declaration, but those of `last` after the others.
    void Load(std::initializer_list<AnySetting*> last = {});
    /// Shows the values on the page and applies its enabling rules. Open sub-dialogs stay as they are.
    void UpdateWidgets() { _controls.Show(); }

    // For rules that name the page's controls.
    bool Has(char const* name) const;
    void Enable(char const* name, bool enable);

    /// Opens a sub-dialog, or brings it forward if it is open.
    void Open(char const* name, Builder build, std::optional<ZYBDlgRect> const& firstRect = {});

    template <class PageType>
    void Open(char const* name, void (PageType::*build)(Grid), std::optional<ZYBDlgRect> const& firstRect = {})
    {
        Open(name, static_cast<Builder>(build), firstRect);
    }

    // For settings and controls.
    void Enrol(AnySetting& setting) { _settings.push_back(&setting); }
    /// Has a notification, given as an object or by its name, reach `Write`. Either argument may be null.
    void Listen(ZYBCommand* sender, auto const* notification)
    {
        _page.AddAnalyseNotificationCB(sender, notification, std::bind_front(&Form::Write, this), nullptr);
    }

private:
    void Write(ZYBCommand* sender, ZYBNotification* notification, void* data);
    void CloseDlg(ZYBCommand* sender, ZYBNotification* notification, void* data);

    ZYBDlgFrame& _page;
    std::string _catalogue;
    std::vector<AnySetting*> _settings;
    Panel _controls;
    Grid _root{*this, _controls, &_page};
    std::list<SubDialog> _subDialogs;
};

} // namespace drafting
