#pragma once

#include <cstdint>

using ZYBDlgStyle = std::uint64_t;

/// States of a widget.
namespace ZYBDlgState {
constexpr unsigned long Shown = 2;
constexpr unsigned long Hidden = 4;
constexpr unsigned long Enabled = 8;
constexpr unsigned long Disabled = 16;
constexpr unsigned long Checked = 0x40000;
constexpr unsigned long Unchecked = 0x80000;
} // namespace ZYBDlgState

/// The notify flag of a setter.
namespace ZYBDlgNotify {
constexpr int No = 0;
constexpr int Yes = 1;
} // namespace ZYBDlgNotify

/// Styles given at construction. This toolkit has one look per widget, and heeds only `WithoutIcon` and
/// `FitContent`.
namespace ZYBDlgStyles {
constexpr ZYBDlgStyle Default = 0;
constexpr ZYBDlgStyle Borderless = 1;
constexpr ZYBDlgStyle GridFrame = 0x80000 | Borderless;

constexpr ZYBDlgStyle WithoutIcon = 2;
constexpr ZYBDlgStyle Block = 4;

/// Each kind of widget reads this bit as its everyday form.
constexpr ZYBDlgStyle Standard = 0x40000;
constexpr ZYBDlgStyle DropDown = Standard;
constexpr ZYBDlgStyle Spinner = Standard;
constexpr ZYBDlgStyle PreciseSpinner = Spinner | 0x20000;
constexpr ZYBDlgStyle FitContent = Standard;

constexpr ZYBDlgStyle ResizableSubDialog = 0x11400201;
constexpr ZYBDlgStyle SubDialog = ResizableSubDialog | FitContent;
} // namespace ZYBDlgStyles

/// How a widget sits in its grid cell.
enum class ZYBDlgAttach {
    Corner = 18,    ///< at the top left, no wider than it asks for
    Cell = 30,      ///< as wide as the cell, if it can stretch
    Remainder = 88, ///< as `Cell`, and its column takes the spare width
    Leading = 122,  ///< at the left, centred vertically
    Centre = 126,
};
