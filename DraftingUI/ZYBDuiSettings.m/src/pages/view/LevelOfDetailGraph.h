#pragma once

#include "form/Control.h"

#include <host/viewer/ZYB2DViewer.h>

namespace drafting {

/// The curve of computing time over the level of detail, with a cursor at the current level. With a handle, the
/// user chooses the level by dragging the cursor.
class LevelOfDetailGraph : public WidgetControl<ZYB2DViewer>
{
public:
    static constexpr int lowest = 1, highest = 15;

    LevelOfDetailGraph(Place const& place, Setting<int>& level, bool withHandle);
    /// Runs before the dialog tree destroys the viewer, whether the sub-dialog closes or the whole page goes.
    ~LevelOfDetailGraph() override;

    /// Moves the cursor to the level.
    void Show() override;

private:
    void BuildViewerHRVLOD();
    void BuildHandle();
    bool Take(ZYBCommand* sender) override;

    /// Adds a representation to the bag, which then owns it, or gives null.
    template <class Rep, class... Arguments>
    Rep* Draw(Arguments const&... arguments);

    Setting<int>& _level;
    ZYB2DBagRep* _bag = nullptr; ///< owned
    ZYB2DPointRep* _cursor = nullptr;
    ZYB2DManipulator* _handle = nullptr; ///< owned
};

} // namespace drafting
