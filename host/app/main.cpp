// Loads the drafting plug-in and shows its pages.

#include <host/options/ZYBPlugIn.h>
#include <host/options/ZYBSession.h>
#include <host/options/qt/ZYBOptionsWindow.h>

#include <QApplication>

#include <iostream>

namespace {

int Refuse(std::string const& reason)
{
    std::cerr << "drafting-options: " << reason << '\n';
    return EXIT_FAILURE;
}

/// Starts Qt, which takes its own arguments out. Only Qt knows whether it can reach a display, and it aborts when it
/// cannot, so its messages are held back until that is settled.
std::unique_ptr<QApplication> StartQt(int& argc, char** argv)
{
    static QStringList held;
    qInstallMessageHandler([](QtMsgType type, QMessageLogContext const&, QString const& message) {
        held << message;
        if (type == QtFatalMsg)
            std::_Exit(Refuse("there is no display (" + held.first().simplified().toStdString() + ")"));
    });
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(nullptr);
    for (QString const& message : held)
        std::cerr << message.toStdString() << '\n';
    return application;
}

} // namespace

int main(int argc, char** argv)
try {
    ZYBSession session;
    auto const application = StartQt(argc, argv);

    bool const namesPlugIn = argc > 1 && argv[1][0] != '-';
    if (int const next = namesPlugIn ? 2 : 1; next < argc)
        return Refuse(std::string("unknown argument ") + argv[next] +
                      "; usage: drafting-options [plug-in] [Qt options]");

    // Destroyed in reverse: the window lets go of every editor and page before their code is unloaded.
    ZYBPlugIn const plugIn(namesPlugIn ? argv[1] : ZYBPlugIn::DefaultPath(), session);
    ZYBOptionsWindow window(session);

    window.show();
    return QApplication::exec();
} catch (std::exception const& error) {
    return Refuse(error.what());
}
