#pragma once

#include <host/viewer/ZYBMath2D.h>

#include <QPainter>

/// Where representations are drawn. The painter works in pixels, so that markers and texts keep their size.
class ZYBCanvas
{
public:
    ZYBCanvas(QPainter& target, QTransform const& modelToPixels, QColor const& highlightColor)
        : painter(target), highlight(highlightColor), _modelToPixels(modelToPixels)
    {}

    QPointF ToPixels(ZYBMathPoint2Df const& point) const { return _modelToPixels.map(QPointF(point.x, point.y)); }

    QPainter& painter;
    QColor const highlight;

private:
    QTransform _modelToPixels;
};
