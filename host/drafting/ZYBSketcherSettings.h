/*
 * Declares the interface through which the sketcher reads and changes its options, along with the
 * names of the events that announce a change. An implementation derives from ZYBSketcherSettings
 * and is installed with SetSketcherSettings; users fetch it with GetSketcherSettings and have to
 * expect null. The new object's reference is taken before the previous one's is released, so
 * installing the same object again does not destroy it. Whoever keeps the pointer beyond a later
 * installation needs a reference of their own.
 */
#pragma once

#include <host/objects/ZYBCallbackManager.h>

/// A type of constraint, by the sketcher's number for it.
enum class ZYB2DCstType : int {};

/// What the solver says of an element.
enum class ZYB2DCstDiag : int { OverDefined = 1, NotConsistent = 2, NotChanged = 3, WellDefined = 4 };

/// Where the sketcher gets its options from, and whose events it listens to. A Set with `notify` raises the
/// event that goes with the value.
class ZYB_EXPORT ZYBSketcherSettings : public ZYBCallbackManager
{
    ZYB_DECLARE_CLASS

    /// The settings installed, or null. The caller gets no reference of its own.
    static ZYBSketcherSettings* GetSketcherSettings();
    /// Holds a reference to them until the next call, which may pass null.
    static void SetSketcherSettings(ZYBSketcherSettings* settings);

    // Event names as string literals, which nobody has to free. Using these functions instead of
    // writing the text again keeps sender and listener on the same spelling.
    static char const* MultiModification() { return "MultiModification"; }
    static char const* GridModification() { return "GridModification"; }
    static char const* GeomUIModification() { return "GeomUIModification"; }
    static char const* SnapModification() { return "SnapModification"; }
    static char const* Visu3DUIModification() { return "Visu3DUIModification"; }
    static char const* CpltModification() { return "CpltModification"; }

    virtual long SaveRepository() = 0;

    // Callers reach these functions through the virtual table, whose layout follows the order of
    // declaration. After inserting or moving one, every implementation and caller has to be built
    // again.
    virtual int GetGridVisuMode() = 0;
    virtual int GetGridGroundMode() = 0;
    virtual int GetGridSnapMode() = 0;
    // The only option here with a default, so an implementation may leave it out and then answers
    // 0. It has no setter.
    virtual int GetGridAdaptativeMode() { return 0; }
    virtual double GetGridPrimSpac() = 0;
    virtual int GetGridSecStep() = 0;
    virtual int GetAllowDistortions() = 0;
    // The V variants are options of their own with their own setters. Nothing in this interface
    // makes them follow the spacing and step above.
    virtual double GetGridVPrimSpac() = 0;
    virtual int GetGridVSecStep() = 0;
    virtual int GetAnimate() = 0;
    virtual int GetCreateCenter() = 0;
    virtual int GetPosSupports() = 0;
    virtual int GetPosHorVertTo() = 0;
    virtual int GetDirHorVert() = 0;
    // The combined option stands beside the three single ones below, and an implementation has to
    // answer all four. This interface does not say how they depend on each other.
    virtual int GetDirParaPerpTan() = 0;
    virtual int GetDirParallel() = 0;
    virtual int GetDirPerpend() = 0;
    virtual int GetDirTangent() = 0;
    virtual int GetCreateConstraint() = 0;
    virtual int GetValidateConstraint() = 0;
    // Answers for one type of constraint, whereas the function above takes no type. It can be read
    // but not set through this interface.
    virtual int GetValidateCstType(ZYB2DCstType type) = 0;
    virtual int GetDragWithEndPts() = 0;
    virtual int GetDragMode() = 0;
    virtual int GetDragElts() = 0;
    virtual int GetDiagElts() = 0;
    // The colour functions return nothing, so they cannot report a failure, and an implementation
    // should fill all three components. The kind picks one of the four diagnoses, each with a
    // colour of its own.
    virtual void GetColorDiagElts(ZYB2DCstDiag kind, unsigned* red, unsigned* green, unsigned* blue) = 0;
    virtual void GetColorIsolatedElts(unsigned* red, unsigned* green, unsigned* blue) = 0;
    virtual void GetColorProtectedElts(unsigned* red, unsigned* green, unsigned* blue) = 0;
    virtual void GetColorConstructElts(unsigned* red, unsigned* green, unsigned* blue) = 0;
    virtual void GetColorSmartPick(unsigned* red, unsigned* green, unsigned* blue) = 0;
    virtual int GetShowPosition() = 0;
    virtual int GetShowPositionOnCursor() = 0;

    // With `notify` at 0 a caller asks for no event, which lets it change several values and have
    // listeners told once at the end.
    virtual void SetGridVisuMode(int value, int notify) = 0;
    virtual void SetGridGroundMode(int value, int notify) = 0;
    virtual void SetGridSnapMode(int value, int notify) = 0;
    virtual void SetGridPrimSpac(double value, int notify) = 0;
    virtual void SetGridSecStep(int value, int notify) = 0;
    virtual void SetAllowDistortions(int value, int notify) = 0;
    virtual void SetGridVPrimSpac(double value, int notify) = 0;
    virtual void SetGridVSecStep(int value, int notify) = 0;
    virtual void SetAnimate(int value, int notify) = 0;
    virtual void SetCreateCenter(int value, int notify) = 0;
    virtual void SetPosSupports(int value, int notify) = 0;
    virtual void SetPosHorVertTo(int value, int notify) = 0;
    virtual void SetDirHorVert(int value, int notify) = 0;
    virtual void SetDirParaPerpTan(int value, int notify) = 0;
    virtual void SetDirParallel(int value, int notify) = 0;
    virtual void SetDirPerpend(int value, int notify) = 0;
    virtual void SetDirTangent(int value, int notify) = 0;
    virtual void SetCreateConstraint(int value, int notify) = 0;
    virtual void SetValidateConstraint(int value, int notify) = 0;
    virtual void SetDragWithEndPts(int value, int notify) = 0;
    virtual void SetDragMode(int value, int notify) = 0;
    virtual void SetDragElts(int value, int notify) = 0;
    virtual void SetDiagElts(int value, int notify) = 0;
    // Takes the kind first, as its getter does, but the components by value.
    virtual void SetColorDiagElts(ZYB2DCstDiag kind, unsigned red, unsigned green, unsigned blue, int notify) = 0;
    virtual void SetColorIsolatedElts(unsigned red, unsigned green, unsigned blue, int notify) = 0;
    virtual void SetColorProtectedElts(unsigned red, unsigned green, unsigned blue, int notify) = 0;
    virtual void SetColorConstructElts(unsigned red, unsigned green, unsigned blue, int notify) = 0;
    virtual void SetColorSmartPick(unsigned red, unsigned green, unsigned blue, int notify) = 0;
    virtual void SetShowPosition(int value, int notify) = 0;
    virtual void SetShowPositionOnCursor(int value, int notify) = 0;

    virtual int GetViewNormalTo() = 0;
    virtual void SetViewNormalTo(int value, int notify) = 0;

    // One function for each event name above, in the same order. They take no arguments, so a
    // listener has to read the new values through the getters.
    virtual void DispatchMultiModify() = 0;
    virtual void GridModify() = 0;
    virtual void GeomUIModify() = 0;
    virtual void SnapModify() = 0;
    virtual void Visu3DUIModify() = 0;
    virtual void CpltModify() = 0;
};
