/*
 * Builds icons that are painted on demand in the palette's current colours, and the label that
 * shows one in place of text. A drawing function is wrapped in an icon engine, which picks the ink
 * for the icon's mode and calls the function. A named icon is an SVG resource whose two colours
 * are replaced before it is rendered, and the result is kept in the application-wide pixmap cache.
 */
#include <host/dialog/qt/ZYBQtIcons.h>

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

// ReadSvg looks for exactly this spelling, so an icon file that writes the blue in another way
// keeps its own colour.
constexpr char const* accentInFiles = "#3584e4";

class DrawnIcon : public QIconEngine
{
public:
    explicit DrawnIcon(ZYBQtDrawing drawing) : _drawing(std::move(drawing)) {}

    QIconEngine* clone() const override { return new DrawnIcon(_drawing); }

    void paint(QPainter* painter, QRect const& area, QIcon::Mode mode, QIcon::State /*state*/) override
    {
        bool const selected = mode == QIcon::Selected;
        QColor const text = QGuiApplication::palette().color(QPalette::Active, selected ? QPalette::HighlightedText
                                                                                        : QPalette::WindowText);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setOpacity(mode == QIcon::Disabled ? 0.35 : 1.0);
        // On a highlighted background the accent gives way to the text colour, so that no part of
        // the icon is lost against the highlight.
        _drawing(*painter, area, {text, selected ? text : QColor(accentInFiles)});
        painter->restore();
    }

    QPixmap pixmap(QSize const& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap has undefined content until it is filled.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

private:
    ZYBQtDrawing _drawing;
};

QByteArray ReadSvg(QString const& name, ZYBQtInk const& ink)
{
    QFile file(":/icons/" + name + ".svg");
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("There is no icon named %s.", qPrintable(name));
        // An SVG renderer given no data draws nothing and reports an invalid size, so a missing
        // icon leaves a gap.
        return {};
    }
    return file.readAll()
        .replace("currentColor", ink.text.name().toLatin1())
        .replace(accentInFiles, ink.accent.name().toLatin1());
}

// Cached, because one page shows the same padlock dozens of times.
QPixmap Render(QString const& name, QSize const& size, ZYBQtInk const& ink)
{
    QString const key = QString("%1 %2 %3 %4").arg(name).arg(size.width()).arg(ink.text.rgba()).arg(ink.accent.rgba());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QSvgRenderer renderer(ReadSvg(name, ink));
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter);
        // The painter has to let go of the pixmap before the cache takes a shared copy of it.
        painter.end();
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace

QIcon ZYBQtIcon(ZYBQtDrawing drawing)
{
    return QIcon(new DrawnIcon(std::move(drawing)));
}

QIcon ZYBQtIcon(QString const& name)
{
    return ZYBQtIcon([name](QPainter& painter, QRectF const& area, ZYBQtInk const& ink) {
        // Rendered in device pixels to stay sharp: an area of 16 by 16 at a ratio of 2 needs 32 by
        // 32.
        QSize const pixels = (area.size() * painter.device()->devicePixelRatioF()).toSize();
        painter.drawPixmap(area.toRect(), Render(name, pixels, ink));
    });
}

QSize ZYBQtIconSize(QString const& name)
{
    static QHash<QString, QSize> sizes;
    // The size does not depend on the ink, so default colours do. An invalid size is remembered
    // too.
    if (!sizes.contains(name))
        sizes.insert(name, QSvgRenderer(ReadSvg(name, {})).defaultSize());
    return sizes.value(name);
}

void ZYBQtLabel::ShowIcon(QString const& name)
{
    _iconName = name;
    // The name must be set by now, as sizeHint() depends on it. The minimum height only ever
    // grows.
    setMinimumHeight(std::max(sizeHint().height(), minimumHeight()));
    updateGeometry();
    update();
}

QSize ZYBQtLabel::sizeHint() const
{
    return _iconName.isEmpty() ? QLabel::sizeHint() : ZYBQtIconSize(_iconName);
}

void ZYBQtLabel::paintEvent(QPaintEvent* event)
{
    if (_iconName.isEmpty())
        return QLabel::paintEvent(event);
    QSize const size = sizeHint();
    QPainter painter(this);
    // At the left edge, centred vertically: an icon 16 high in a label 24 high starts at 4.
    ZYBQtIcon(_iconName).paint(&painter, QRect({0, (height() - size.height()) / 2}, size));
}
