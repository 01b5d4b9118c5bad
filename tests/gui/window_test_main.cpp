// The entry of the window tests: a headless application (offscreen unless QT_QPA_PLATFORM says
// otherwise) prepared as the program prepares its own.
#include "application_setup.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Tests close windows without a running loop; that must not leave a quit pending.
    QApplication::setQuitOnLastWindowClosed(false);
    PrepareApplication();
    return RUN_ALL_TESTS();
}
