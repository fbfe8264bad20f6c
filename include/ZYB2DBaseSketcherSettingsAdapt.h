/*
 * Stands between the host sketcher, which calls the virtual Get and Set methods, and a repository
 * of stored attributes that a derived class provides. Since the repository is consulted anew for
 * each Get, a change made there by other code shows at the next call. The private helpers at the
 * end carry the work common to the setters: checking, converting and packing colours. The derived
 * class has to assign `_repository` before values are set, because a value set earlier is lost and
 * not kept for later.
 */
#pragma once

#include <host/drafting/ZYBSketcherSettings.h>

// Only a pointer is held here, so the name is enough; code that calls the repository needs its
// full declaration.
class ZYBSettingRepository;

/// Serves the host sketcher from the drafting attributes. A Get gives the stored value or a default, a Set stores
/// a valid value, and nothing is cached. A derived class supplies the repository and the default colour.
class ZYB_EXPORT ZYB2DBaseSketcherSettingsAdapt : public ZYBSketcherSettings
{
public:
    long SaveRepository() override;

    int GetGridVisuMode() override;
    int GetGridGroundMode() override;
    int GetGridSnapMode() override;
    double GetGridPrimSpac() override;
    int GetGridSecStep() override;
    int GetAllowDistortions() override;
    double GetGridVPrimSpac() override;
    int GetGridVSecStep() override;
    int GetAnimate() override;
    int GetCreateCenter() override;
    int GetPosSupports() override;
    int GetPosHorVertTo() override;
    int GetDirHorVert() override;
    int GetDirParaPerpTan() override;
    int GetDirParallel() override;
    int GetDirPerpend() override;
    int GetDirTangent() override;
    int GetCreateConstraint() override;
    int GetValidateConstraint() override;
    // Has no matching setter in this class, unlike `GetValidateConstraint`, so the host can read
    // the choice for one constraint type but not change it here.
    int GetValidateCstType(ZYB2DCstType type) override;
    int GetDragWithEndPts() override;
    int GetDragMode() override;
    int GetDragElts() override;
    int GetDiagElts() override;
    // A kind that has no attribute gets the colour from `GetDefaultColor`, split into its three
    // components.
    void GetColorDiagElts(ZYB2DCstDiag kind, unsigned* red, unsigned* green, unsigned* blue) override;
    void GetColorIsolatedElts(unsigned* red, unsigned* green, unsigned* blue) override;
    void GetColorProtectedElts(unsigned* red, unsigned* green, unsigned* blue) override;
    void GetColorConstructElts(unsigned* red, unsigned* green, unsigned* blue) override;
    void GetColorSmartPick(unsigned* red, unsigned* green, unsigned* blue) override;
    int GetShowPosition() override;
    int GetShowPositionOnCursor() override;

    // The setters return nothing, so a caller is not told when a value was replaced by the default
    // or not stored. Calling the matching Get afterwards shows what is in force.
    void SetGridVisuMode(int value, int notify) override;
    void SetGridGroundMode(int value, int notify) override;
    void SetGridSnapMode(int value, int notify) override;
    void SetGridPrimSpac(double value, int notify) override;
    void SetGridSecStep(int value, int notify) override;
    void SetAllowDistortions(int value, int notify) override;
    void SetGridVPrimSpac(double value, int notify) override;
    void SetGridVSecStep(int value, int notify) override;
    void SetAnimate(int value, int notify) override;
    void SetCreateCenter(int value, int notify) override;
    void SetPosSupports(int value, int notify) override;
    void SetPosHorVertTo(int value, int notify) override;
    void SetDirHorVert(int value, int notify) override;
    void SetDirParaPerpTan(int value, int notify) override;
    void SetDirParallel(int value, int notify) override;
    void SetDirPerpend(int value, int notify) override;
    void SetDirTangent(int value, int notify) override;
    void SetCreateConstraint(int value, int notify) override;
    void SetValidateConstraint(int value, int notify) override;
    void SetDragWithEndPts(int value, int notify) override;
    void SetDragMode(int value, int notify) override;
    void SetDragElts(int value, int notify) override;
    void SetDiagElts(int value, int notify) override;
    // For a kind without an attribute, `GetColorDiagElts` goes on giving the default colour
    // whatever is passed here.
    void SetColorDiagElts(ZYB2DCstDiag kind, unsigned red, unsigned green, unsigned blue, int notify) override;
    void SetColorIsolatedElts(unsigned red, unsigned green, unsigned blue, int notify) override;
    void SetColorProtectedElts(unsigned red, unsigned green, unsigned blue, int notify) override;
    void SetColorConstructElts(unsigned red, unsigned green, unsigned blue, int notify) override;
    void SetColorSmartPick(unsigned red, unsigned green, unsigned blue, int notify) override;
    void SetShowPosition(int value, int notify) override;
    void SetShowPositionOnCursor(int value, int notify) override;

    int GetViewNormalTo() override;
    void SetViewNormalTo(int value, int notify) override;

    void DispatchMultiModify() override;
    void GridModify() override;
    void GeomUIModify() override;
    void SnapModify() override;
    void Visu3DUIModify() override;
    void CpltModify() override;

protected:
    // `GetDefaultColor` is still pure while this runs and `_repository` is null, so nothing that
    // may need the default colour can be called from here.
    ZYB2DBaseSketcherSettingsAdapt();
    // Protected, so code outside cannot delete an adapter through a pointer to this class. The
    // repository is not owned and must not be deleted here.
    ~ZYB2DBaseSketcherSettingsAdapt() override;

    /// The colour, as 0x00RRGGBB, of a diagnosis that has no attribute.
    virtual unsigned int GetDefaultColor() = 0;

    /// Not owned. While it is null every Get gives its default and no Set stores.
    ZYBSettingRepository* _repository = nullptr;

private:
    // Is not told whether the value is valid, so a setter with a limited range needs `SetIf`.
    // There, with 100 stored, an invalid value leaves the default behind and not the old 100. The
    // type of `value` is deduced from the argument. As a template, this needs its body visible
    // wherever it is used.
    void Set(auto const& attribute, auto value, int notify);
    /// Stores the default in place of a value that is not valid.
    void SetIf(bool valid, auto const& attribute, auto value, int notify);
    // Takes the switch as the `int` the host passes, whereas `Set` deduces the type of its value.
    void SetSwitch(auto const& attribute, int value, int notify);
    void SetColor(auto const& attribute, unsigned red, unsigned green, unsigned blue, int notify);

    // In the layout of `GetDefaultColor`, 0x00FF8000 splits into red 255, green 128 and blue 0.
    void GetRGB(unsigned color, unsigned* red, unsigned* green, unsigned* blue);
    // The reverse of `GetRGB`: red 255, green 128 and blue 0 pack into 0x00FF8000. A component
    // above 255 does not fit its eight bits.
    void SetRGB(unsigned* color, unsigned red, unsigned green, unsigned blue);
};
