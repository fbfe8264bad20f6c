#pragma once

#include <host/system/ZYBUnicodeString.h>

/// Reads every drafting attribute with its default as the preset and, with `write`, stores what was read, so
/// that only missing attributes change. 0 when the repository or the sketcher settings are missing, else 1.
int ZYBDrwInitializeOptions(bool write);

/// Makes the reading pass and commits, unless that was done since the last `ZYBDrwResetOptionsOnce`. 1 when
/// this call did it.
int ZYBDrwInitOptionsOnce();
void ZYBDrwResetOptionsOnce();

/// Looks at the environment; called once, at load.
void ZYBDrwReadOptionsEnvironment();

/// 1 when "KRV_QTX_IN" was defined at load, else 0.
int ZYBDrwGetViewGenerationDefault();
/// 0 when the first call came during the replay of a recording older than "DimSketch", else 1.
int ZYBDrwGetQuickDimDefault();
/// The installation's folders of frame and title-block scripts that exist, separated by ";".
ZYBUnicodeString ZYBDrwGetDefaultTitleBlockFolder();
