/*
 * Carries out reset, save and cancel on the settings repository for the editors. Each operation
 * opens the repository, reports failures at the place where the editor was constructed, and sends
 * its sketcher events only after every repository step succeeded.
 */
#include "editors/Editor.h"

#include "support/Repositories.h"

#include <host/drafting/ZYBSketcherSettings.h>

namespace drafting {
namespace {

ZYBSysSettingRepository* OpenOrReport(SourceLine where)
{
    ZYBSysSettingRepository* repository = OpenRepository();
    if (!repository)
        ReportNullPointer(where);
    return repository;
}

bool Succeeded(long result, SourceLine where)
{
    // Negative results are failures; 0 and positive ones count as success.
    if (result < 0)
        ReportFalse(where);
    return result >= 0;
}

void NotifySketcher(std::vector<char const*> const& events)
{
    // Without sketcher settings there is no one to tell, and the events are skipped.
    if (ZYBSketcherSettings* sketcher = ZYBSketcherSettings::GetSketcherSettings())
        for (char const* event : events)
            sketcher->DispatchCallbacks(event, nullptr, sketcher);
}

} // namespace

void Editor::ResetToAdminValues()
{
    if (auto* repository = OpenOrReport(_where))
        repository->ResetToAdminValues(_resetList.data(), static_cast<int>(_resetList.size()));
}

void Editor::SaveSettings()
{
    auto* repository = OpenOrReport(_where);
    if (repository && Succeeded(repository->SaveRepository(nullptr), _where))
        NotifySketcher(_events.afterSave);
}

void Editor::CancelSettings()
{
    auto* repository = OpenOrReport(_where);
    // Rollback comes first, and Commit runs only if it succeeded.
    if (repository && Succeeded(repository->Rollback(), _where) && Succeeded(repository->Commit(0), _where))
        NotifySketcher(_events.afterCancel);
}

} // namespace drafting
