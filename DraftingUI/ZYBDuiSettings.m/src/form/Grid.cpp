/*
 * Creates the containers of a page's layout and wraps each in a new grid over the same form and
 * panel, so a control placed in a nested frame joins the same list as its neighbours outside.
 */
#include "form/Grid.h"

#include "ZYBDrwLockFrame.h"

namespace drafting {

Grid Grid::Block(int row, char const* name, char const* icon, std::optional<ZYBDlgStyle> style)
{
    ZYBDlgStyle const usual = ZYBDlgStyles::Block | (*icon ? 0 : ZYBDlgStyles::WithoutIcon);
    auto* block = At({row, 0}, name).Create<ZYBDlgToolsOptionsFrame>(icon, style.value_or(usual));
    // Advances for a block that exists, so a failed one leaves no empty row. The count belongs to
    // this grid object and the returned grid starts again at 0, so ask `NextRow` of the grid that
    // made the block.
    if (block)
        _nextRow = row + 1;
    return Inside(block ? block->GetOptionsFrame() : nullptr);
}

Grid Grid::Frame(Cell cell, char const* name) const
{
    return Inside(At(cell, name).Create<ZYBDlgFrame>(ZYBDlgStyles::GridFrame));
}

Grid Grid::Indented(Cell cell, char const* name, char const* spacerName) const
{
    Grid const frame = Frame(cell, name);
    frame.Spacer({0, 0}, spacerName);
    return frame;
}

Grid Grid::LockFrame(Cell cell, char const* name, AnySetting& setting, ZYBDlgStyle style) const
{
    auto* frame = At(cell, name).CreateLocked<ZYBDrwLockFrame>(setting, style);
    return Inside(frame ? frame->GetDialog() : nullptr);
}

Grid Grid::Scrolled(char const* name) const
{
    // The container sits in cell {0, 0}, so column 0 and row 0 must both take up spare room for it
    // to grow in both directions.
    StretchColumn(0);
    if (_frame)
        _frame->SetGridRowResizable(0, 1);
    return Inside(At({0, 0}, name).Create<ZYBDlgContainer>(ZYBDlgStyles::Borderless));
}

void Grid::StretchColumn(int column) const
{
    if (_frame)
        _frame->SetGridColumnResizable(column, 1);
}

void Grid::Spacer(Cell cell, ZYBString const& name) const
{
    At(cell, name).Create<ZYBDrwLockLabel>(0);
}

Control& Grid::Caption(Cell cell, ZYBString const& name) const
{
    return Add<WidgetControl<ZYBDlgLabel>>(cell, name, At(cell, name).Create<ZYBDlgLabel>(ZYBDlgStyles::Default));
}

} // namespace drafting
