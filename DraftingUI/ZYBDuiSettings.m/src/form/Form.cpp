/*
 * Loads the settings of a page, opens and closes its sub-dialogs and passes a notification on
 * until a control takes it. A sub-dialog has one entry in _subDialogs, from Open until CloseDlg
 * erases it.
 */
#include "form/Form.h"

#include <host/system/ZYBMsgCatalog.h>

#include <algorithm>

namespace drafting {

char* Form::ResourceFilename(int index)
{
    // The form's own catalogue comes first, so index 1 asks the page for its index 0.
    return index <= 0 ? _catalogue.data() : _page.ZYBDlgFrame::GetResourceFilename(index - 1);
}

ZYBUnicodeString Form::Message(char const* key) const
{
    return ZYBMsgCatalog::BuildMessage(_catalogue, key, nullptr, 0, "");
}

void Form::Load(std::initializer_list<AnySetting*> last)
{
    for (AnySetting* setting : _settings)
        if (std::ranges::find(last, setting) == last.end())
            setting->Load();
    // These follow the others in the order given, even if _settings does not list them.
    for (AnySetting* setting : last)
        setting->Load();
}

bool Form::Has(char const* name) const
{
    Control const* control = _controls.Find(name);
    return control && control->Exists();
}

void Form::Enable(char const* name, bool enable)
{
    if (Control* control = _controls.Find(name))
        control->Enable(enable);
}

void Form::Open(char const* name, Builder build, std::optional<ZYBDlgRect> const& firstRect)
{
    for (SubDialog const& open : _subDialogs)
        if (open.Window()->GetName() == name)
            return open.Window()->SetVisibility(ZYBDlgState::Shown);

    SubDialog& dialog = _subDialogs.emplace_back(_page, name, firstRect);
    ZYBDlgDialog* window = dialog.Window();
    // An entry left without a window would make the search above call GetName on null at the next
    // Open.
    if (!window)
        return _subDialogs.pop_back();

    (_page.*build)(Grid(*this, dialog.Controls(), window));
    // The controls get their values before the window becomes visible.
    dialog.Controls().Show();
    window->SetVisibility(ZYBDlgState::Shown);
    for (auto const* closing : {window->GetDiaCLOSENotification(), window->GetWindCloseNotification()})
        _page.AddAnalyseNotificationCB(window, closing, std::bind_front(&Form::CloseDlg, this), nullptr);
}

void Form::Write(ZYBCommand* sender, ZYBNotification* /*notification*/, void* /*data*/)
{
    if (_controls.Write(sender))
        return;
    for (SubDialog& dialog : _subDialogs)
        if (dialog.Controls().Write(sender))
            return;
}

void Form::CloseDlg(ZYBCommand* sender, ZYBNotification* /*notification*/, void* /*data*/)
{
    auto const dialog = std::ranges::find_if(_subDialogs, [sender](auto& open) { return open.Window() == sender; });
    // A second closing notification for the same window finds no entry and ends here.
    if (dialog == _subDialogs.end())
        return;
    dialog->Close();
    _subDialogs.erase(dialog);
}

} // namespace drafting
