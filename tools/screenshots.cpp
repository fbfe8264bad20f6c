// Draws every page and sub-dialog to PNG, off screen and with the default settings:
//     drafting-screenshots <folder> [--dark]

#include "SamplePrimaryViewPage.h"
#include "Tour.h"
#include "ZYBDrwOptionsServices.h"

#include <host/dialog/qt/ZYBDlgPeer.h>
#include <host/options/ZYBSession.h>
#include <host/options/qt/ZYBOptionsWindow.h>

#include <QApplication>
#include <QDir>
#include <QScrollBar>

#include <iostream>

namespace {

QPalette DarkPalette()
{
    QPalette palette(QColor(0x3A, 0x3D, 0x42), QColor(0x2B, 0x2D, 0x31));
    palette.setColor(QPalette::Base, QColor(0x1E, 0x1F, 0x22));
    palette.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xE4));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0xE8, 0xE8, 0xEA));
        // The call above sets the role for all colour groups, so the disabled shade has to come
        // after it or would be overwritten.
        palette.setColor(QPalette::Disabled, role, QColor(0x85, 0x88, 0x8E));
    }
    return palette;
}

void Save(QWidget& widget, QDir const& folder, QString const& name)
{
    QString const path = folder.filePath(name + ".png");
    // A failed save throws, which ends the whole run through the handler in main.
    if (!widget.grab().save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void DrawPages(ZYBSession& session, QDir const& folder)
{
    ZYBOptionsWindow window(session);
    window.show();
    QSize const usualSize = window.size();
    ForEachPage(window, [&](QString const& title, QWidget& page) {
        // The scroll bar's maximum is the height that does not fit. A page of 700 pixels in a view
        // of 500 gives 200, so the window grows by 200 and shows it whole; a page that fits gives
        // 0.
        window.resize(usualSize + QSize(0, PageArea(window).verticalScrollBar()->maximum()));
        Settle();
        QString const name = title.toLower().replace(' ', '-');
        Save(window, folder, name);
        // The next page has to be measured at the usual size. In a view still enlarged to 700,
        // another page of 700 would give 0, and the resize to the usual size plus 0 would cut it
        // off.
        window.resize(usualSize);
        ForEachSubDialog(page, [&](QDialog& dialog) { Save(dialog, folder, name + "-" + dialog.objectName()); });
    });
}

void DrawPrimaryViewPage(QDir const& folder)
{
    SamplePrimaryViewPage page(nullptr);
    page.Build();
    page.Initialize();
    page.GetPeer().Widget()->setContentsMargins(12, 12, 12, 4);
    Save(*page.GetPeer().Widget(), folder, "primary-view");
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc < 2)
        throw std::runtime_error("usage: drafting-screenshots <folder> [--dark]");
    QDir const folder(argv[1]);
    folder.mkpath(".");

    // Comes before the application and the session, so that both start with the variables already
    // pointing at the empty folder.
    ScratchSettings const settings;
    UseOffscreenPlatform();
    QApplication const application(argc, argv);
    if (QApplication::arguments().contains("--dark"))
        QApplication::setPalette(DarkPalette());

    ZYBSession session;
    ZYBDrwOptionsServices::InitOptionsOnDisk();

    // The raster and the approximate mode have a sub-dialog each. The default mode comes last, so that the
    // pictures of the pages are its own.
    for (double const mode : {2, 3, 0}) {
        // Each round overwrites the page pictures of the one before, while the picture of a
        // sub-dialog that only one mode offers stays.
        session.Settings().Write("DrwGenerationModeVal", mode);
        DrawPages(session, folder);
    }
    DrawPrimaryViewPage(folder);
} catch (std::exception const& error) {
    std::cerr << "drafting-screenshots: " << error.what() << '\n';
    return EXIT_FAILURE;
}
