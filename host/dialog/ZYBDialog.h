#pragma once

#include <host/dialog/ZYBDlgConstants.h>
#include <host/objects/ZYBCommand.h>
#include <host/system/ZYBUnicodeString.h>

class ZYBDlgPeer;

/// A node of the dialog tree. It belongs to its parent, which destroys it, and takes its title and its help from
/// the message catalogues of the nearest dialog above it that names any, by the name it is constructed with.
class ZYB_EXPORT ZYBDialog : public ZYBCommand
{
    ZYB_DECLARE_CLASS

    ~ZYBDialog() override;

    /// The names of this class's message catalogues from index 0 on, then null. They are searched in order.
    virtual char* GetResourceFilename(int index) const;

    ZYBUnicodeString GetTitle() const { return _texts.title; }
    ZYBUnicodeString GetShortHelp() const { return _texts.shortHelp; }
    ZYBUnicodeString GetHelp() const { return _texts.help; }
    ZYBUnicodeString GetLongHelp() const { return _texts.longHelp; }
    void SetTitle(ZYBUnicodeString const& title);
    /// The longest of the three helps that is set shows as the tooltip.
    void SetShortHelp(ZYBUnicodeString const& help);
    void SetHelp(ZYBUnicodeString const& help);
    void SetLongHelp(ZYBUnicodeString const& help);

    /// Labels and buttons show the icon in place of their title. The first serves for every state.
    void SetIconName(ZYBString const& normal, ZYBString const& selected, ZYBString const& focused,
                     ZYBString const& disabled, int flags);

    /// What was asked of this widget, or `Disabled` while a padlock holds it.
    unsigned long GetSensitivity() const;
    void SetSensitivity(unsigned long state);
    void SetVisibility(unsigned long state);

    /// Places this widget in the grid of its parent.
    void SetGridConstraints(int row, int column, int columnSpan, int rowSpan, ZYBDlgAttach attach);
    void SetGridColumnResizable(int column, int resizable);
    void SetGridRowResizable(int row, int resizable);

    /// Hides the widget now and destroys it once the current event has been handled.
    void RequestDelayedDestruction();

    /// The toolkit's side of this widget, for the host alone.
    ZYBDlgPeer& GetPeer() const { return *_peer; }

protected:
    ZYBDialog(ZYBDialog* parent, ZYBString const& name);
    /// A copy has the name and the texts of its source, but neither parent nor children.
    ZYBDialog(ZYBDialog const& other);
    ZYBDialog& operator=(ZYBDialog const& other);

private:
    struct Texts {
        ZYBUnicodeString title, shortHelp, help, longHelp;
    };

    void ShowHelp();

    ZYBDialog* _parent = nullptr;
    std::vector<ZYBDialog*> _children;
    Texts _texts;
    std::unique_ptr<ZYBDlgPeer> _peer;
};
