/*
 * Passes the table of defaults through the older repository, reading each key into a value that
 * starts as its default and writing it back on request. It also works out defaults that depend on
 * the environment, a replayed record or the installation. A successful once-only pass sets a flag,
 * which lets later calls return early until the reset clears it.
 */
#include "options/DrwOptionsReset.h"

#include "ZYBDrwSketcherSettings.h"
#include "options/Defaults.h"
#include "options/ZYBDrwConcatenationPath.h"
#include "support/Report.h"
#include "support/Repositories.h"

#include <host/objects/ZYBRecord.h>
#include <host/system/ZYBEnvironment.h>
#include <host/system/ZYBPath.h>

namespace {

bool initialized = false;
bool generateViewElements = false;

using Value = std::variant<int, unsigned int, float, double, ZYBUnicodeString>;

// A preset holds either a plain value or something callable. The callable runs here, on each pass,
// so its result reflects the moment of the pass and not the building of the table.
Value Evaluate(drafting::Preset const& preset)
{
    auto const evaluate = []<class T>(T source) -> Value {
        if constexpr (std::is_invocable_v<T>)
            return source();
        else
            return source;
    };
    return std::visit(evaluate, preset);
}

// The alternative held by the default picks the type for the read, so changing a default from int
// to double also changes how its key is read. Numbers pass a count of 1, text passes none.
void Read(ZYBSettingRepository& repository, char const* key, Value& value)
{
    auto const read = [&]<class T>(T& variable) {
        if constexpr (ZYBSettingNumber<T>)
            repository.ReadSetting(key, &variable, 1);
        else
            repository.ReadSetting(key, &variable);
    };
    std::visit(read, value);
}

void Write(ZYBSettingRepository& repository, char const* key, Value const& value)
{
    auto const write = [&]<class T>(T const& variable) {
        if constexpr (ZYBSettingNumber<T>)
            repository.WriteSetting(key, &variable, 1, 0);
        else
            repository.WriteSetting(key, &variable, 0);
    };
    std::visit(write, value);
}

} // namespace

int ZYBDrwInitializeOptions(bool write)
{
    ZYBSettingRepository* repository = drafting::OpenOlderRepository();
    if (!ZYBDrwSketcherSettings::GetSketcherSettings() || !repository)
        return 0;
    for (auto const& [key, preset] : drafting::defaults) {
        Value value = Evaluate(preset);
        Read(*repository, key, value);
        if (write)
            Write(*repository, key, value);
    }
    return 1;
}

int ZYBDrwInitOptionsOnce()
{
    // 0 stands for both "already done" and "failed". After a failure the flag stays false, so the
    // next call tries again.
    if (initialized || !ZYBDrwInitializeOptions(false))
        return 0;
    initialized = true;
    if (auto* repository = drafting::OpenOlderRepository())
        repository->Commit(1);
    return 1;
}

void ZYBDrwResetOptionsOnce()
{
    initialized = false;
}

void ZYBDrwReadOptionsEnvironment()
{
    generateViewElements = ZYBGetEnv("KRV_QTX_IN") != nullptr;
}

int ZYBDrwGetViewGenerationDefault()
{
    return generateViewElements;
}

int ZYBDrwGetQuickDimDefault()
{
    // Worked out on the first call and kept for the rest of the process; a replay that starts
    // later does not change it.
    static bool const quickDim = [] {
        ZYBRecord const* record = ZYBRecord::GetMain();
        if (!record || !record->IsReplay())
            return true;
        int level = 0;
        record->GetSoftwareRecordLevel("QuickDimRecord", level);
        return level != 0;
    }();
    return quickDim;
}

ZYBUnicodeString ZYBDrwGetDefaultTitleBlockFolder()
{
    ZYBDrwConcatenationPath folders(ZYBGetOfficialVariable("ZYBInstallPath"));
    ZYBUnicodeString scripts = "VBScript";
    if (ZYBMakePath(scripts, "FrameTitleBlock") < 0) {
        drafting::ReportFalse();
        return {};
    }
    // Joining comes first, so that the check for missing directories tests the script folders and
    // not the installation folders above them.
    folders.Concatenate(scripts);
    folders.RemoveMissingDirectories();
    return folders.GetPath();
}
