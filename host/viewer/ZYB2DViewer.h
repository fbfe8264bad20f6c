#pragma once

#include <host/dialog/ZYBDialog.h>
#include <host/viewer/ZYB2DReps.h>

/// A drag handle on a representation. It notifies all along a drag.
class ZYB_EXPORT ZYBManipulator : public ZYBCommand
{
public:
    enum class ManipulationStyle { None = 0, AlongX = 2 };

    /// The name of the notification.
    static char const* GetZYBManipulate();

    /// Ends the handle; a viewer in which it is active lets go of it.
    void Destroy() { delete this; }

protected:
    using ZYBCommand::ZYBCommand;

private:
    friend class ZYBViewer;

    /// Where the handle can be grabbed.
    virtual ZYBMathPoint2D GetGrip() const = 0;
    virtual void DragTo(ZYBMathPoint2D const& point) = 0;

    /// Viewers hold this weakly.
    std::shared_ptr<ZYBManipulator*> _self = std::make_shared<ZYBManipulator*>(this);
};

/// A handle in the plane. On a point it is grabbed where that point is drawn.
class ZYB_EXPORT ZYB2DManipulator : public ZYBManipulator
{
    ZYB_DECLARE_CLASS

    /// The representation must outlive every drag.
    ZYB2DManipulator(ZYBCommand* father, ZYBString const& name, ZYB2DRep* rep, ManipulationStyle translation,
                     ManipulationStyle rotation);

    ZYBMathAxis2D GetPosition() const { return _position; }
    void SetPosition(ZYBMathAxis2D const& position) { _position = position; }

private:
    ZYBMathPoint2D GetGrip() const override;
    void DragTo(ZYBMathPoint2D const& point) override;

    ZYB2DRep const* _rep;
    ManipulationStyle _translation;
    ZYBMathAxis2D _position;
};

/// A widget that draws representations. It owns neither them nor its handle.
class ZYB_EXPORT ZYBViewer : public ZYBDialog
{
public:
    void AddRep(ZYB2DRep* rep);
    void RemoveRep(ZYB2DRep* rep);
    /// Shows the result of the removals.
    void EndRemoveReps() { Draw(); }
    /// Components run from 0 to 255.
    void SetBackgroundColor(float red, float green, float blue, int flags);
    void SetManipulatorToActive(ZYBManipulator* manipulator);
    void Draw();

protected:
    class View;

    ZYBViewer(ZYBDialog* parent, ZYBString const& name);
    View& GetView() const;
};

/// A viewer of the plane.
class ZYB_EXPORT ZYB2DViewer : public ZYBViewer
{
public:
    /// The size is in quarters of a line of text.
    ZYB2DViewer(ZYBDialog* parent, ZYBString const& name, ZYBDlgStyle style, int width, int height, int flags);

    /// Chooses the part of the plane that fills the widget.
    void ReframeOn(float left, float right, float bottom, float top);
};
