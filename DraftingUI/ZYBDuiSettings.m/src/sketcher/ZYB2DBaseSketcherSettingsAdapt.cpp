/*
 * Keeps the sketcher's options in a settings repository and tells listeners when one changes. A
 * table gives each stored option its key, its preset and the event that announces it. Getters go
 * through `Read`, which falls back on the preset; setters go through `Set`, mostly by way of a
 * helper that first normalizes or checks the value. `Set` writes and then, if asked to notify,
 * raises the event, which ends in `DispatchCallbacks`. Some options are fixed or share the
 * attribute of another, so setting one may change what several getters return.
 */
#include "ZYB2DBaseSketcherSettingsAdapt.h"

#include "support/Colors.h"

#include <host/objects/ZYBRecord.h>
#include <host/settings/ZYBRepositories.h>
#include <host/system/ZYBResult.h>

using Adapter = ZYB2DBaseSketcherSettingsAdapt;

namespace {

using Event = void (ZYBSketcherSettings::*)();

// Describes one stored option. `T` is the type that `Read` hands to the repository, so the setters
// have to pass values of the same type.
template <class T>
struct Attribute {
    char const* key;
    T preset;
    // Called by `Set` after writing, when the caller asks for notification.
    Event event;
};

// Starts from the preset, which is therefore the answer when there is no repository or when
// `ReadSetting` leaves the value untouched.
template <class T>
T Read(ZYBSettingRepository* repository, Attribute<T> const& attribute)
{
    T value = attribute.preset;
    if (repository)
        repository->ReadSetting(attribute.key, &value, 1);
    return value;
}

// clang-format off
constexpr Event grid = &ZYBSketcherSettings::GridModify;
constexpr Event snap = &ZYBSketcherSettings::SnapModify;
constexpr Event geometry = &ZYBSketcherSettings::GeomUIModify;
// Covers the smart-pick aids, the creation of constraints and the shown position; the smart-pick
// color, however, is announced as a geometry change.
constexpr Event smartPick = &ZYBSketcherSettings::CpltModify;

// The presets serve twice: as the answer for a value that cannot be read, and as the replacement
// that `SetIf` writes for an invalid one.
constexpr Attribute<int>
    gridDisplay    {"Drw_settings_GridDisplay",        1,  grid},
    gridSnap       {"Drw_settings_GridSnapPt",         1,  snap},
    step           {"Drw_settings_GridSecondaryStep",  10, grid},
    verticalStep   {"Drw_settings_GridVSecondaryStep", 10, grid},
    distortions    {"Drw_settings_AllowDistortions",   0,  grid},
    createCenter   {"Drw_settings_CreateCenter",       1,  geometry},
    posSupport     {"Drw_settings_CpltPosSupport",     1,  smartPick},
    posHorVertTo   {"Drw_settings_CpltPosHorVertTo",   1,  smartPick},
    dirHorVert     {"Drw_settings_CpltDirHorVert",     1,  smartPick},
    dirParPerpTan  {"Drw_settings_CpltDirParPerpTan",  1,  smartPick},
    constraints    {"CstCreation",                     0,  smartPick},
    dragWithEndPts {"Drw_settings_DragWithEndPts",     1,  geometry},
    dragMode       {"Drw_settings_DragModeR14",        1,  geometry},
    dragElts       {"Drw_settings_DragElts",           1,  geometry},
    diagElts       {"Drw_settings_DiagElts",           1,  geometry},
    showPosition   {"Drw_settings_ShowPosition",       0,  smartPick};

constexpr Attribute<double>
    spacing         {"Drw_settings_GridPrimarySpacing",  100.0, grid},
    verticalSpacing {"Drw_settings_GridVPrimarySpacing", 100.0, grid};

// Colors are packed as 0x00RRGGBB: 0x800000 is red 128 with no green or blue.
constexpr Attribute<unsigned>
    overDefinedColor   {"Drw_settings_ColorDiagOverDefinedElts",   0xFF00FF, geometry},
    notConsistentColor {"Drw_settings_ColorDiagNotConsistentElts", 0xFF0000, geometry},
    notChangedColor    {"Drw_settings_ColorDiagNotChangedElts",    0x800000, geometry},
    wellDefinedColor   {"Drw_settings_ColorDiagWellDefinedElts",   0x00FF00, geometry},
    constructionColor  {"Drw_settings_ColorConstructElts",         0x8C8C8C, geometry},
    smartPickColor     {"Drw_settings_ColorSmartPick",             0x436655, geometry};

// Returns null for a kind that has no stored color. Both callers test for it.
Attribute<unsigned> const* ColorOf(ZYB2DCstDiag kind)
{
    switch (kind) {
    case ZYB2DCstDiag::OverDefined:   return &overDefinedColor;
    case ZYB2DCstDiag::NotConsistent: return &notConsistentColor;
    case ZYB2DCstDiag::NotChanged:    return &notChangedColor;
    case ZYB2DCstDiag::WellDefined:   return &wellDefinedColor;
    default:                          return nullptr;
    }
}
// clang-format on

} // namespace

// Writes first and notifies second, so a listener that reads the option back gets the new value.
// Without a repository nothing is written, yet the event is still raised. The type of `value`
// comes from the argument and not from the attribute, so an `int` passed for a `double` option
// would be written as an `int`.
void Adapter::Set(auto const& attribute, auto value, int notify)
{
    if (_repository)
        _repository->WriteSetting(attribute.key, &value, 1, 0);
    if (notify)
        (this->*attribute.event)();
}

// An invalid value is not ignored: the preset replaces what was stored, and the event is raised as
// usual. `SetGridSecStep(0, 1)` writes 10 and notifies.
void Adapter::SetIf(bool valid, auto const& attribute, auto value, int notify)
{
    Set(attribute, valid ? value : attribute.preset, notify);
}

// Reduces any nonzero number to 1, so -1 is stored as 1.
void Adapter::SetSwitch(auto const& attribute, int value, int notify)
{
    Set(attribute, value ? 1 : 0, notify);
}

void Adapter::SetColor(auto const& attribute, unsigned red, unsigned green, unsigned blue, int notify)
{
    // Unlike `SetIf`, an invalid color changes nothing and raises no event: a component of 256
    // leaves the old color in place.
    if (!drafting::IsColor(red, green, blue))
        return;
    unsigned color = 0;
    // Red 255, green 128 and blue 0 become 0xFF8000.
    SetRGB(&color, red, green, blue);
    Set(attribute, color, notify);
}

// clang-format off
int    Adapter::GetGridVisuMode()         { return Read(_repository, gridDisplay); }
// Fixed, as are `GetAnimate`, `GetShowPositionOnCursor` and `GetViewNormalTo`; their setters do
// nothing.
int    Adapter::GetGridGroundMode()       { return 0; }
int    Adapter::GetGridSnapMode()         { return Read(_repository, gridSnap); }
double Adapter::GetGridPrimSpac()         { return Read(_repository, spacing); }
int    Adapter::GetGridSecStep()          { return Read(_repository, step); }
int    Adapter::GetAllowDistortions()     { return Read(_repository, distortions); }
double Adapter::GetGridVPrimSpac()        { return Read(_repository, verticalSpacing); }
int    Adapter::GetGridVSecStep()         { return Read(_repository, verticalStep); }
int    Adapter::GetAnimate()              { return 1; }
int    Adapter::GetCreateCenter()         { return Read(_repository, createCenter); }
int    Adapter::GetPosSupports()          { return Read(_repository, posSupport); }
int    Adapter::GetPosHorVertTo()         { return Read(_repository, posHorVertTo); }
int    Adapter::GetDirHorVert()           { return Read(_repository, dirHorVert); }
int    Adapter::GetDirParaPerpTan()       { return Read(_repository, dirParPerpTan); }
// Parallel, perpendicular and tangent share one attribute, so these three getters always agree.
int    Adapter::GetDirParallel()          { return GetDirParaPerpTan(); }
int    Adapter::GetDirPerpend()           { return GetDirParaPerpTan(); }
int    Adapter::GetDirTangent()           { return GetDirParaPerpTan(); }
// Validating has no attribute of its own and follows the creation of constraints, including its
// dependence on the smart-pick aids.
int    Adapter::GetValidateConstraint()   { return GetCreateConstraint(); }
int    Adapter::GetDragWithEndPts()       { return Read(_repository, dragWithEndPts); }
int    Adapter::GetDragMode()             { return Read(_repository, dragMode); }
int    Adapter::GetDragElts()             { return Read(_repository, dragElts); }
int    Adapter::GetDiagElts()             { return Read(_repository, diagElts); }
int    Adapter::GetShowPositionOnCursor() { return 1; }
int    Adapter::GetViewNormalTo()         { return 1; }

void Adapter::SetGridVisuMode(int value, int notify)       { SetSwitch(gridDisplay, value, notify); }
void Adapter::SetGridSnapMode(int value, int notify)       { SetSwitch(gridSnap, value, notify); }
// The test is written so that zero, negative numbers and NaN all fail it; each of them stores the
// preset of 100.
void Adapter::SetGridPrimSpac(double value, int notify)    { SetIf(value > 0, spacing, value, notify); }
void Adapter::SetGridSecStep(int value, int notify)        { SetIf(value > 0, step, value, notify); }
void Adapter::SetAllowDistortions(int value, int notify)   { SetSwitch(distortions, value, notify); }
void Adapter::SetGridVPrimSpac(double value, int notify)   { SetIf(value > 0, verticalSpacing, value, notify); }
void Adapter::SetGridVSecStep(int value, int notify)       { SetIf(value > 0, verticalStep, value, notify); }
void Adapter::SetCreateCenter(int value, int notify)       { SetSwitch(createCenter, value, notify); }
void Adapter::SetPosSupports(int value, int notify)        { SetSwitch(posSupport, value, notify); }
void Adapter::SetPosHorVertTo(int value, int notify)       { SetSwitch(posHorVertTo, value, notify); }
void Adapter::SetDirHorVert(int value, int notify)         { SetSwitch(dirHorVert, value, notify); }
void Adapter::SetDirParaPerpTan(int value, int notify)     { SetSwitch(dirParPerpTan, value, notify); }
// Switches all three directions: after `SetDirParallel(0, 0)`, `GetDirTangent` returns 0 too.
void Adapter::SetDirParallel(int value, int notify)        { SetDirParaPerpTan(value, notify); }
void Adapter::SetDirPerpend(int value, int notify)         { SetDirParaPerpTan(value, notify); }
void Adapter::SetDirTangent(int value, int notify)         { SetDirParaPerpTan(value, notify); }
// Stores the wish even while all smart-pick aids are off. `GetCreateConstraint` then still returns
// 0.
void Adapter::SetCreateConstraint(int value, int notify)   { SetSwitch(constraints, value, notify); }
void Adapter::SetValidateConstraint(int value, int notify) { SetCreateConstraint(value, notify); }
void Adapter::SetDragWithEndPts(int value, int notify)     { SetSwitch(dragWithEndPts, value, notify); }
// Not a switch but a choice of 0, 1 or 2. A 3 is stored as the preset, 1.
void Adapter::SetDragMode(int value, int notify)           { SetIf(value >= 0 && value <= 2, dragMode, value, notify); }
void Adapter::SetDragElts(int value, int notify)           { SetSwitch(dragElts, value, notify); }
void Adapter::SetDiagElts(int value, int notify)           { SetSwitch(diagElts, value, notify); }
void Adapter::SetShowPosition(int value, int notify)       { SetSwitch(showPosition, value, notify); }

// No attribute is tied to this event. Setters called with `notify` 0 stay silent, so a caller can
// change several options and then announce them with one call.
void Adapter::DispatchMultiModify() { DispatchCallbacks(MultiModification(), nullptr, this); }
void Adapter::GridModify()          { DispatchCallbacks(GridModification(), nullptr, this); }
void Adapter::GeomUIModify()        { DispatchCallbacks(GeomUIModification(), nullptr, this); }
void Adapter::SnapModify()          { DispatchCallbacks(SnapModification(), nullptr, this); }
void Adapter::Visu3DUIModify()      { DispatchCallbacks(Visu3DUIModification(), nullptr, this); }
void Adapter::CpltModify()          { DispatchCallbacks(CpltModification(), nullptr, this); }
// clang-format on

// Drafting has no attribute for these.
void Adapter::SetGridGroundMode(int, int) {}
void Adapter::SetAnimate(int, int) {}
void Adapter::SetShowPositionOnCursor(int, int) {}
void Adapter::SetViewNormalTo(int, int) {}
// Leaves the three outputs as they were, so the caller has to give them a value beforehand. The
// same holds for `GetColorProtectedElts`.
void Adapter::GetColorIsolatedElts(unsigned*, unsigned*, unsigned*) {}
void Adapter::GetColorProtectedElts(unsigned*, unsigned*, unsigned*) {}
void Adapter::SetColorIsolatedElts(unsigned, unsigned, unsigned, int) {}
void Adapter::SetColorProtectedElts(unsigned, unsigned, unsigned, int) {}

// Opens no repository; `ZYBDrwSketcherSettings` assigns `_repository` in its own constructor.
Adapter::ZYB2DBaseSketcherSettingsAdapt() = default;

Adapter::~ZYB2DBaseSketcherSettingsAdapt() = default;

long Adapter::SaveRepository()
{
    // Only a negative result counts as a failure. Without a repository there is nothing to save,
    // and the answer is `Ok`.
    return _repository && _repository->SaveRepository(nullptr) < 0 ? ZYBResult::Failure : ZYBResult::Ok;
}

int Adapter::GetCreateConstraint()
{
    // Without a smart-pick aid there is nothing to make a constraint from.
    bool const anyAid = GetPosSupports() || GetPosHorVertTo() || GetDirHorVert() || GetDirParaPerpTan();
    // The stored value is hidden, not cleared. With 1 stored and all four aids off the result is
    // 0; switching any aid on brings the 1 back.
    return anyAid ? Read(_repository, constraints) : 0;
}

int Adapter::GetValidateCstType(ZYB2DCstType type)
{
    // Excludes four types by their number and accepts all others: 3 gives 1, 4 gives 0.
    // Renumbering the enumeration would change the answer without a compile error here.
    int const number = static_cast<int>(type);
    return number != 1 && number != 2 && number != 4 && number != 10;
}

int Adapter::GetShowPosition()
{
    // Decided once, so that a recording sees the same sketcher from its start to its end.
    static bool const recorded = [] {
        ZYBRecord const* record = ZYBRecord::GetMain();
        return record && (record->IsReplay() || record->IsCapture());
    }();
    // During a replay or capture the stored option is disregarded, though `SetShowPosition` still
    // writes it. The decision is static, so all instances share the one made at the first call.
    return recorded ? 1 : Read(_repository, showPosition);
}

void Adapter::GetColorDiagElts(ZYB2DCstDiag kind, unsigned* red, unsigned* green, unsigned* blue)
{
    // Used for kinds without an attribute. `ZYBDrwSketcherSettings` returns 0, which unpacks to
    // black.
    unsigned const fallback = GetDefaultColor();
    auto const* attribute = ColorOf(kind);
    GetRGB(attribute ? Read(_repository, *attribute) : fallback, red, green, blue);
}

void Adapter::GetColorConstructElts(unsigned* red, unsigned* green, unsigned* blue)
{
    GetRGB(Read(_repository, constructionColor), red, green, blue);
}

void Adapter::GetColorSmartPick(unsigned* red, unsigned* green, unsigned* blue)
{
    GetRGB(Read(_repository, smartPickColor), red, green, blue);
}

void Adapter::SetColorDiagElts(ZYB2DCstDiag kind, unsigned red, unsigned green, unsigned blue, int notify)
{
    // Leaves early without a repository, so no event is raised either, in contrast to the other
    // color setters.
    if (!_repository)
        return;
    // A kind without an attribute stores nothing, but a valid color still raises the geometry
    // event if notification is asked for.
    if (auto const* attribute = ColorOf(kind))
        SetColor(*attribute, red, green, blue, notify);
    else if (notify && drafting::IsColor(red, green, blue))
        GeomUIModify();
}

void Adapter::SetColorConstructElts(unsigned red, unsigned green, unsigned blue, int notify)
{
    SetColor(constructionColor, red, green, blue, notify);
}

void Adapter::SetColorSmartPick(unsigned red, unsigned green, unsigned blue, int notify)
{
    SetColor(smartPickColor, red, green, blue, notify);
}

void Adapter::GetRGB(unsigned color, unsigned* red, unsigned* green, unsigned* blue)
{
    // Fills all three components or none: a single null pointer leaves the other two untouched.
    if (red && green && blue)
        drafting::UnpackColor(color, *red, *green, *blue);
}

void Adapter::SetRGB(unsigned* color, unsigned red, unsigned green, unsigned blue)
{
    // Does not check the range. A green of 256 would spill into the bits of red, which is why
    // `SetColor` tests the components first.
    if (color)
        *color = drafting::PackColor(red, green, blue);
}
