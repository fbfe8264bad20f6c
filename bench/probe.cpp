// Opens a window, says when it is painted, shows all that it has and says how much memory that took. Built twice:
// as the options program, and as the bare Qt window that it is measured against.

#include "Tour.h"

#ifdef PROBE_OPTIONS
#include <host/options/ZYBPlugIn.h>
#include <host/options/ZYBSession.h>
#include <host/options/qt/ZYBOptionsWindow.h>
#endif

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>

#include <fstream>
#include <iostream>

namespace {

struct PaintWatch : QObject {
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        painted |= event->type() == QEvent::Paint;
        return false;
    }

    bool painted = false;
};

void ShowAndSaySo(QWidget& window)
{
    PaintWatch watch;
    window.installEventFilter(&watch);
    window.show();
    while (!watch.painted)
        QCoreApplication::processEvents();
    std::cout << "painted" << std::endl;
}

void SayPeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (word == "VmHWM:" && status >> word)
            std::cout << word << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef PROBE_OPTIONS
    ZYBSession session;
    ZYBPlugIn const plugIn(ZYBPlugIn::DefaultPath(), session);
    QApplication const application(argc, argv);
    ZYBOptionsWindow window(session);
    ShowAndSaySo(window);
    ForEachPage(window, [](QString const&, QWidget&) {});
#else
    QApplication const application(argc, argv);
    QWidget window;
    auto* grid = new QGridLayout(&window);
    auto* list = new QListWidget;
    grid->addWidget(list, 0, 0, 20, 1);
    for (int row = 0; row < 20; ++row) {
        grid->addWidget(new QCheckBox(QString("Check box %1").arg(row)), row, 1);
        if (row < 10)
            list->addItem(QString("Page %1").arg(row));
    }
    ShowAndSaySo(window);
#endif
    SayPeakKilobytes();
}
