#pragma once

#include <host/objects/ZYBBaseUnknown.h>
#include <host/system/ZYBUnicodeString.h>
#include <host/viewer/ZYBMath2D.h>

class ZYBCanvas;
class ZYBGraphicAttributeSet;

enum class ZYBSymbolType { Disc = 6, Dot = 9, FilledArrow = 17 };
/// The point of a text that sits at its position.
enum class ZYBAnchorPoint { BaseRight = 2, TopLeft = 6 };

/// Something that a viewer draws, in model coordinates.
class ZYB_EXPORT ZYBRep : public ZYBBaseUnknown
{
public:
    void SetHighlightMode(int highlighted, int /*flags*/) { _highlighted = highlighted != 0; }
    /// Ends a representation that no bag holds.
    void Destroy() { delete this; }

    virtual void Draw(ZYBCanvas& canvas) const = 0;

protected:
    bool IsHighlighted() const { return _highlighted; }

private:
    bool _highlighted = false;
};

class ZYB_EXPORT ZYB2DRep : public ZYBRep
{};

/// A group, which owns its children and draws them in the order they were added.
class ZYB_EXPORT ZYB2DBagRep : public ZYB2DRep
{
public:
    void AddChild(ZYBRep& child) { _children.emplace_back(&child); }
    void Draw(ZYBCanvas& canvas) const override;

private:
    std::vector<std::unique_ptr<ZYBRep>> _children;
};

/// A segment, from x1, y1, x2, y2.
class ZYB_EXPORT ZYB2DLineRep : public ZYB2DRep
{
public:
    explicit ZYB2DLineRep(float const* ends) : _from{ends[0], ends[1]}, _to{ends[2], ends[3]} {}
    void Draw(ZYBCanvas& canvas) const override;

private:
    ZYBMathPoint2Df _from, _to;
};

/// An arrow head with its tip at the position. Its sides leave the axis by `halfAngle` radians.
class ZYB_EXPORT ZYB2DArrowSymbolRep : public ZYB2DRep
{
public:
    ZYB2DArrowSymbolRep(float const* position, float const* direction, float length, float halfAngle,
                        ZYBSymbolType symbol, int flags);
    void Draw(ZYBCanvas& canvas) const override;

private:
    ZYBMathPoint2Df _tip;
    float _heading, _length, _halfAngle;
};

/// A horizontal text in the font of the dialog.
class ZYB_EXPORT ZYB2DAnnotationTextRep : public ZYB2DRep
{
public:
    ZYB2DAnnotationTextRep(float const* position, ZYBUnicodeString text, ZYBAnchorPoint anchor, float angle, int flags,
                           ZYBGraphicAttributeSet const* look, ZYBGraphicAttributeSet const* frame);
    void Draw(ZYBCanvas& canvas) const override;

private:
    ZYBMathPoint2Df _position;
    ZYBUnicodeString _text;
    ZYBAnchorPoint _anchor;
};

/// A marker at a point.
class ZYB_EXPORT ZYB2DPointRep : public ZYB2DRep
{
public:
    ZYB2DPointRep(ZYBMathPoint2Df const& point, ZYBSymbolType symbol) : _point(point), _symbol(symbol) {}

    ZYBMathPoint2Df GetPoint() const { return _point; }
    void Modify(ZYBMathPoint2Df const& point) { _point = point; }
    void Draw(ZYBCanvas& canvas) const override;

private:
    ZYBMathPoint2Df _point;
    ZYBSymbolType _symbol;
};
