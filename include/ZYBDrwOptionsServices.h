#pragma once

#include <host/system/ZYBExport.h>

/// What the host calls once the library is loaded.
class ZYB_EXPORT ZYBDrwOptionsServices
{
public:
    ZYBDrwOptionsServices& operator=(ZYBDrwOptionsServices const& other);
    ZYBDrwOptionsServices& operator=(ZYBDrwOptionsServices&& other) noexcept;

    /// Saves the defaults when the repository holds no attribute yet, then has the host sketcher take its
    /// settings from the drafting attributes.
    static void InitOptionsOnDisk();
};

/// Returns 1: it marks the library.
extern "C" ZYB_EXPORT int VELDRANT_RUO2_INTERNAL_ZYBDuiSettings();
