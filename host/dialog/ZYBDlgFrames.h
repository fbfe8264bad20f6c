#pragma once

#include <host/dialog/ZYBDialog.h>

/// An invisible box that holds other widgets in a grid.
class ZYB_EXPORT ZYBDlgFrame : public ZYBDialog
{
    ZYB_DECLARE_CLASS

    ZYBDlgFrame(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style);
    ZYBDlgFrame(ZYBDlgFrame const& other);
    ZYBDlgFrame& operator=(ZYBDlgFrame const& other) = default;
};

/// A block of an options page: a title, an icon, and a frame for the block's controls.
class ZYB_EXPORT ZYBDlgToolsOptionsFrame : public ZYBDialog
{
public:
    ZYBDlgToolsOptionsFrame(ZYBDialog* parent, ZYBString const& name, ZYBString const& icon, ZYBDlgStyle style);

    /// Null when it could not be created.
    ZYBDlgFrame* GetOptionsFrame() const { return _options; }

private:
    ZYBDlgFrame* _options = nullptr;
};

/// A frame that scrolls when it is too small for its content.
class ZYB_EXPORT ZYBDlgContainer : public ZYBDialog
{
public:
    ZYBDlgContainer(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style);
};

struct ZYBDlgRect {
    int x, y, width, height;
};

/// A sub-dialog with a Close button. It is modal to its window, and showing it returns at once.
class ZYB_EXPORT ZYBDlgDialog : public ZYBDialog
{
public:
    ZYBDlgDialog(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style);

    /// Sent by the Close button.
    ZYBNotification* GetDiaCLOSENotification() const;
    /// Sent by the window's close box and by Esc.
    ZYBNotification* GetWindCloseNotification() const;

    ZYBDlgRect GetRectDimensions() const;
    /// Taken as a wish: the window shows at a usable size and wholly on a screen.
    void SetRectDimensions(ZYBDlgRect const& rect);
};
