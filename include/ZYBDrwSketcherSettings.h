#pragma once

#include "ZYB2DBaseSketcherSettingsAdapt.h"

/// The one object that serves the host sketcher from the repository "DraftingOptions".
class ZYB_EXPORT ZYBDrwSketcherSettings : public ZYB2DBaseSketcherSettingsAdapt
{
public:
    ~ZYBDrwSketcherSettings() override;

    /// Made at the first call and kept until the library unloads; null when memory runs out. The caller gets no
    /// reference of its own.
    static ZYBDrwSketcherSettings* GetSketcherSettings();

protected:
    unsigned int GetDefaultColor() override;

    static ZYBDrwSketcherSettings* mgpInstance;

private:
    ZYBDrwSketcherSettings();
};
