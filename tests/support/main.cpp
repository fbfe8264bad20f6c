/*
 * Runs the tests cut off from the user's environment: variables are cleared or pointed into a
 * temporary folder before QApplication is made, since it picks its platform while being
 * constructed.
 */
#include "Tour.h"
#include "support/Sandbox.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    for (char const* variable : {"KRV_QTX_IN", "ZYBInstallPath", "ZYBCollectionStandard",
                                 "ZYBDefaultCollectionStandard", "ZYBDevelopmentStage"})
        qunsetenv(variable);
    Sandbox const awayFromTheUser;
    ScopedVariable const runtime("XDG_RUNTIME_DIR", awayFromTheUser.Path());
    UseOffscreenPlatform();
    QApplication const application(argc, argv);
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
