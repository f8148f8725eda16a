#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    // Real windows under Xvfb; the default (OpenGL) scene graph draws video frames. A display
    // shared by many test processes now and then refuses a connection, and Qt would abort the
    // whole test; that process then draws offscreen instead, and says so.
    const bool onDisplay =
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY");
    if (onDisplay)
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    QGuiApplication app(argc, argv);
    if (onDisplay && QGuiApplication::platformName() != QStringLiteral("xcb"))
        std::fprintf(stderr, "the display %s refused the connection: drawing offscreen\n",
                     qgetenv("DISPLAY").constData());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
