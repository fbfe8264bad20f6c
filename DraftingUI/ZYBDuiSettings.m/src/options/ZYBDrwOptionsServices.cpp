/*
 * Prepares the drafting options at start-up level: an older repository without attributes is
 * filled with the defaults, then the drafting settings are installed as the sketcher's.
 */
#include "ZYBDrwOptionsServices.h"

#include "ZYBDrwSketcherSettings.h"
#include "options/DrwOptionsReset.h"
#include "support/Repositories.h"

namespace {

bool IsEmpty(ZYBSettingRepository& repository)
{
    // Asks for a first attribute; a result other than 0 is taken to mean there is none.
    std::array<char, ZYBSettingRepository::NameSize> name{}, type{};
    long count = 0;
    return repository.NextAttribute(name.data(), type.data(), &count, 1) != 0;
}

} // namespace

ZYBDrwOptionsServices& ZYBDrwOptionsServices::operator=(ZYBDrwOptionsServices const&) = default;
ZYBDrwOptionsServices& ZYBDrwOptionsServices::operator=(ZYBDrwOptionsServices&&) noexcept = default;

void ZYBDrwOptionsServices::InitOptionsOnDisk()
{
    if (auto* repository = drafting::OpenOlderRepository(); repository && IsEmpty(*repository)) {
        ZYBDrwInitializeOptions(true);
        // Committed and saved here because the filling pass does neither.
        repository->Commit(1);
        repository->SaveRepository(nullptr);
    }
    // Done whether or not the repository needed filling.
    ZYBSketcherSettings::SetSketcherSettings(nullptr);
    ZYBSketcherSettings::SetSketcherSettings(ZYBDrwSketcherSettings::GetSketcherSettings());
}

int VELDRANT_RUO2_INTERNAL_ZYBDuiSettings()
{
    return 1;
}
