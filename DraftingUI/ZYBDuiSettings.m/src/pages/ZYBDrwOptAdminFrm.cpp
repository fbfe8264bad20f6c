#include "pages/ZYBDrwOptAdminFrm.h"

#include "support/DraftingComponent.h"

using namespace drafting;

namespace {
constexpr char const* trueDimensionKey = "PreventTrueDimension";
}

ZYBDrwOptAdminFrm::ZYBDrwOptAdminFrm(ZYBDialog* parent, ZYBString const& name)
    : ZYB2DBaseOptAdminFrm(parent, name), _reader(InstantiateDraftingSettings<Reader>())
{
    void* writer = nullptr;
    if (_reader)
        _reader->QueryInterface(IID_ZYBORDraftingSettingAtt, &writer);
    _writer.reset(static_cast<Writer*>(writer));
    if (!_writer) {
        ReportNullPointer();
        return;
    }
    _olderRepository = OpenOlderRepository();
    _repository = OpenRepository();
}

long ZYBDrwOptAdminFrm::SetCreateNewSheetFrom(int const& fromStyle)
{
    return Call(_writer, &Writer::SetCreateNewSheetFrom, fromStyle ? 1 : 0);
}

long ZYBDrwOptAdminFrm::GetCreateNewSheetFrom(int& fromStyle)
{
    if (!_reader)
        return ReportNullPointer();
    int stored = 0;
    long const result = _reader->GetCreateNewSheetFrom(stored);
    if (result >= 0)
        fromStyle = stored == 1;
    return result;
}

long ZYBDrwOptAdminFrm::GetCreateNewSheetFromInfo(ZYBSettingInfo& info)
{
    return Call(_reader, &Reader::GetCreateNewSheetFromInfo, info);
}

long ZYBDrwOptAdminFrm::SetPrevTrueDim(unsigned char const& on)
{
    if (!_olderRepository)
        return ReportNullPointer();
    int const stored = on ? 1 : 0;
    return CheckWrite(_olderRepository->WriteSetting(trueDimensionKey, &stored, 1, 0));
}

long ZYBDrwOptAdminFrm::GetPrevTrueDim(unsigned char& on)
{
    int stored = 1;
    if (_olderRepository)
        _olderRepository->ReadSetting(trueDimensionKey, &stored, 1);
    on = stored != 0;
    return ZYBResult::Ok;
}

long ZYBDrwOptAdminFrm::GetPrevTrueDimInfo(ZYBSettingInfo& info)
{
    if (_olderRepository)
        _olderRepository->GetInfo(trueDimensionKey, &info, 0);
    return ZYBResult::Ok;
}
