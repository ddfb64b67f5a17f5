/*
 * Runs the tests with Qt drawing offscreen, so no display is needed.
 */
#include <gtest/gtest.h>

#include <QByteArray>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
