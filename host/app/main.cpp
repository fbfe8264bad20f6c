// Loads the drafting plug-in and shows its pages: drafting-options [plug-in]

#include <host/options/ZYBPlugIn.h>
#include <host/options/ZYBSession.h>
#include <host/options/qt/ZYBOptionsWindow.h>

#include <QApplication>

#include <iostream>

int main(int argc, char** argv)
try {
    // Any other argument is one of Qt's.
    bool const namesPlugIn = argc > 1 && argv[1][0] != '-';

    // Destroyed in reverse: the window lets go of every editor and page before their code is unloaded.
    ZYBSession session;
    ZYBPlugIn const plugIn(namesPlugIn ? argv[1] : ZYBPlugIn::DefaultPath(), session);
    QApplication const application(argc, argv);
    ZYBOptionsWindow window(session);

    window.show();
    return QApplication::exec();
} catch (std::exception const& error) {
    std::cerr << "drafting-options: " << error.what() << '\n';
    return EXIT_FAILURE;
}
