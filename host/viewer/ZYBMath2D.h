#pragma once

/// A point of the plane, in double and in single precision.
struct ZYBMathPoint2D {
    double x = 0, y = 0;
};

struct ZYBMathPoint2Df {
    float x = 0, y = 0;
};

/// An axis system of the plane. Nothing here turns one, so it is all origin.
class ZYBMathAxis2D
{
public:
    ZYBMathPoint2D GetOrigin() const { return _origin; }
    void SetOrigin(ZYBMathPoint2D const& origin) { _origin = origin; }

private:
    ZYBMathPoint2D _origin;
};
