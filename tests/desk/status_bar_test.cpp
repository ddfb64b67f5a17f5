/*
 * Double-clicks the status bar and calls ShellOpen to see which program starts and with what. PATH
 * is narrowed to a temporary folder, where a script named xdg-open logs its arguments for the
 * tests to read.
 */
#include "platform/shell.h"
#include "tests/support/checks.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Puts an opener of its own on the path, which notes what it is given and what it inherits.
class WebLink : public DeskTest {
protected:
    // FPath has saved the old value by now, because members are initialized before this body runs.
    WebLink() { qputenv("PATH", FFolder.path().toLocal8Bit()); }
    ~WebLink() override { qputenv("PATH", FPath); }

    void InstallOpener(int descriptor = 99)
    {
        QFile opener(FFolder.filePath("xdg-open"));
        opener.open(QFile::WriteOnly);
        // The script uses only what the shell has built in, since PATH leads nowhere else. It logs
        // the argument count and the first argument, or "1 inherited" if the given descriptor is
        // open in it.
        opener.write(QString("#!/bin/sh\n"
                             "[ -e /proc/self/fd/%1 ] && set -- inherited\n"
                             "echo \"$# $1\" >> \"$0.log\"\n")
                         .arg(descriptor)
                         .toLatin1());
        opener.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }

    bool Opened(const QByteArray& log) const
    {
        return WaitFor([&] {
            QFile file(FFolder.filePath("xdg-open.log"));
            return file.open(QFile::ReadOnly) && file.readAll() == log;
        });
    }

    /// How many programs `action` starts. They are orphans, so we adopt them to see each one end.
    static int ProgramsStartedBy(const std::function<void()>& action)
    {
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        action();
        prctl(PR_SET_CHILD_SUBREAPER, 0);
        int count = 0;
        // Ends when no child is left. It counts every child of this process, so none may be
        // running beforehand.
        while (wait(nullptr) > 0)
            ++count;
        return count;
    }

    static void ClickAt(int x)
    {
        // The window is 473 high, so 463 falls within the bar along its bottom edge.
        QTest::mouseClick(Window().windowHandle(), Qt::LeftButton, {}, {x, 463});
    }

    static void DoubleClickAt(int x)
    {
        QTest::mouseDClick(Window().windowHandle(), Qt::LeftButton, {}, {x, 463});
    }

private:
    QByteArray FPath = qgetenv("PATH");
    QTemporaryDir FFolder;
};

TEST_F(WebLink, ADoubleClickOnAnyPanelOpensTheAddressShown)
{
    InstallOpener();
    EXPECT_EQ(ProgramsStartedBy([] { ClickAt(400); }), 0);
    for (const int x : {10, 400, 800})
        EXPECT_EQ(ProgramsStartedBy([x] { DoubleClickAt(x); }), 1) << x;

    EXPECT_TRUE(Opened(QByteArray("1 " LUMACORD_WEB_PAGE "\n").repeated(3)));
    EXPECT_TRUE(
        Find("StatusBar1").findChildren<QLabel*>().at(1)->text().endsWith(LUMACORD_WEB_PAGE));
}

TEST_F(WebLink, TheOpenerGetsOneArgumentAndNoneOfOurFiles)
{
    // The copy gets the lowest free number from 50 up and no close-on-exec flag, so a started
    // program inherits it unless ShellOpen prevents that.
    const int device = fcntl(STDERR_FILENO, F_DUPFD, 50);
    InstallOpener(device);
    // Spaces and shell signs must arrive as one unchanged argument, which shows that no shell has
    // read them.
    EXPECT_TRUE(ShellOpen("explorer", "a b; $(c)"));
    EXPECT_TRUE(Opened("1 a b; $(c)\n"));
    // -1 means that there is no child at all; a child still running would give 0.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "A child is left";
    close(device);
}

TEST_F(WebLink, AMissingOpenerGoesUnmentioned)
{
    // InstallOpener has not been called, so the folder on the path is empty.
    EXPECT_FALSE(ShellOpen("explorer", LUMACORD_WEB_PAGE));
    DoubleClickAt(10);
    EXPECT_THAT(Boxes, testing::IsEmpty());
}

} // namespace
