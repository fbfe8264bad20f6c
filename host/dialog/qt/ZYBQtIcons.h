#pragma once

#include <QIcon>
#include <QLabel>

#include <functional>

/// The colours that read well where an icon is drawn.
struct ZYBQtInk {
    QColor text, accent;
};

using ZYBQtDrawing = std::function<void(QPainter& painter, QRectF const& area, ZYBQtInk const& ink)>;

/// An icon that is drawn when it is needed, so that it follows the palette and the screen's resolution.
QIcon ZYBQtIcon(ZYBQtDrawing drawing);

/// An icon of `resources/icons`, whose "currentColor" is the colour of text and whose blue is the accent.
QIcon ZYBQtIcon(QString const& name);
/// The size at which that icon is meant to be shown; not valid when there is no such icon.
QSize ZYBQtIconSize(QString const& name);

/// A label that can show an icon in place of its text.
class ZYBQtLabel : public QLabel
{
public:
    using QLabel::QLabel;

    void ShowIcon(QString const& name);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _iconName;
};
