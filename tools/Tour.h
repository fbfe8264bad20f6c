#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>

#include <cstdio>

// A walk through the options window, for the screenshots and for the tests.

/// Has this process, and those it starts, keep their settings in an empty temporary folder.
struct ScratchSettings : QTemporaryDir {
    ScratchSettings()
    {
        if (!isValid()) // an empty path would stand for the user's own settings
            qFatal("There is no temporary folder: %s", qPrintable(errorString()));
        for (char const* variable : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_RUNTIME_DIR"})
            qputenv(variable, path().toLocal8Bit());
    }
};

/// Has the application, which is yet to be made, run without a display.
inline void UseOffscreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZYB_OFFSCREEN_CONFIG);
    // That platform complains of everything a window manager would do for it.
    qInstallMessageHandler([](QtMsgType, QMessageLogContext const&, QString const& message) {
        if (!message.startsWith("This plugin does not support"))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

/// Lets layouts, painting and delayed destructions happen.
inline void Settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

/// The widgets of a type below `root` that can be seen, the root's own window or not.
template <class Widget>
QList<Widget*> VisibleIn(QWidget const& root, QString const& name = {})
{
    QList<Widget*> widgets = root.findChildren<Widget*>(name);
    widgets.removeIf([](Widget const* widget) { return !widget->isVisible(); });
    return widgets;
}

inline QListWidget& PageList(QWidget const& window)
{
    return *window.findChild<QListWidget*>("pages");
}

inline QScrollArea& PageArea(QWidget const& window)
{
    return *window.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
}

/// Calls `visit(title, page)` with each page shown in turn.
void ForEachPage(QWidget& window, auto visit)
{
    QListWidget& list = PageList(window);
    for (int row = 0; row < list.count(); ++row) {
        list.setCurrentRow(row);
        Settle();
        visit(list.item(row)->text(), *PageArea(window).widget());
    }
}

/// Calls `visit(dialog)` with each sub-dialog of the page open in turn, also those whose button is disabled.
void ForEachSubDialog(QWidget& page, auto visit)
{
    for (QPushButton* button : VisibleIn<QPushButton>(page)) {
        emit button->clicked();
        Settle();
        for (QDialog* dialog : VisibleIn<QDialog>(page)) {
            visit(*dialog);
            dialog->close();
        }
        Settle();
    }
}
