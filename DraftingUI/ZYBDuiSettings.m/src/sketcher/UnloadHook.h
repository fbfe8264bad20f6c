#pragma once

/// Gives back the library's reference to the drafting sketcher settings, if it holds one.
void ZYBDrwReleaseSketcherSettings();
