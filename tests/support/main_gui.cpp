#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Real windows under Xvfb; the default (OpenGL) scene graph draws video frames.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
