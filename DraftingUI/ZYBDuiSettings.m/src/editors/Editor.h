#pragma once

#include "options/DrwOptionsReset.h"
#include "support/Report.h"

#include <host/options/ZYBEditor.h>
#include <host/system/ZYBString.h>

#include <span>

namespace drafting {

/// The names of the events that tell the host sketcher of a successful save or cancel.
struct SketcherEvents {
    std::vector<char const*> afterSave{};
    std::vector<char const*> afterCancel{};
};

/// What the ten editors do alike with the repository.
class Editor : public ZYBEditor
{
public:
    /// Failures are reported with the place where the editor is constructed: its own file.
    explicit Editor(std::span<char const* const> resetList, SketcherEvents events = {}, SourceLine where = SourceLine())
        : _resetList(resetList), _events(std::move(events)), _where(where)
    {}

    virtual void InitializeFrame() = 0;
    /// The page shows the result at the next `InitializeFrame`.
    virtual void ResetToAdminValues();
    virtual void SaveSettings();
    virtual void CancelSettings();

private:
    std::span<char const* const> _resetList;
    SketcherEvents _events;
    SourceLine _where;
};

/// The editor of a page, which it builds with the given arguments.
template <class Page, unsigned char... buildArguments>
class PageEditor : public Editor
{
public:
    using Editor::Editor;

    void BuildFrame(ZYBDialog* parent) override
    {
        _page = new Page(parent, "DrwSet");
        if (_page)
            _page->Build(buildArguments...);
    }

    void InitializeFrame() override
    {
        if (_page)
            _page->Initialize();
    }

private:
    Page* _page = nullptr; ///< belongs to the dialog tree
};

/// A member of every editor whose page needs the attributes to have their defaults.
struct DefaultsInForce {
    DefaultsInForce() { ZYBDrwInitOptionsOnce(); }
    DefaultsInForce(DefaultsInForce const&) = delete;
    DefaultsInForce& operator=(DefaultsInForce const&) = delete;
    ~DefaultsInForce() { ZYBDrwResetOptionsOnce(); }
};

} // namespace drafting
