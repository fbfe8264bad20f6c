#include <host/objects/ZYBRecord.h>

#include <host/system/ZYBResult.h>

namespace {
ZYBRecord* mainRecord = nullptr;
}

ZYBRecord::ZYBRecord(Mode mode, Levels levels) : _mode(mode), _levels(std::move(levels))
{
    mainRecord = this;
}

ZYBRecord::~ZYBRecord()
{
    mainRecord = nullptr;
}

ZYBRecord* ZYBRecord::GetMain()
{
    return mainRecord;
}

long ZYBRecord::GetSoftwareRecordLevel(char const* feature, int& level) const
{
    auto const found = _levels.find(feature);
    if (found == _levels.end())
        return ZYBResult::Failure;
    level = found->second;
    return ZYBResult::Ok;
}
