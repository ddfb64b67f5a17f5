/*
 * Runs the built program as a separate process on a private X server and works it with xdotool and
 * xcb. The constructor's order matters: the server gives the display number, which the keyboard
 * setup and the program need, and the window must be found before any click. What the chip does
 * comes back through a log file that Wire reads piece by piece. Require turns failures and
 * overlong waits into exceptions.
 */
#include "tests/support/program.h"

#include "tests/support/wait.h"

#include <QFileInfo>

#include <sys/prctl.h>
#include <xcb/xcb.h>

#include <csignal>
#include <sstream>

namespace {

// The limit for a single wait; a step that finishes sooner goes on at once.
constexpr int kPatienceMs = 60'000;

void Require(bool condition, const QString& failure)
{
    if (!condition)
        throw std::runtime_error(failure.toStdString());
}

xcb_atom_t Atom(xcb_connection_t* x, std::string_view name)
{
    const auto request = xcb_intern_atom(x, 0, static_cast<uint16_t>(name.size()), name.data());
    // xcb leaves the reply to the caller, to be released with free.
    const std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> reply(
        xcb_intern_atom_reply(x, request, nullptr), std::free);
    Require(reply != nullptr, "The X server does not answer");
    return reply->atom;
}

} // namespace

TProgram::TProgram(const TLaunch& launch)
{
    // Without -r, a key would begin to repeat whenever the machine held up its release.
    Start(FServer, "Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-noreset", "-r"});
    // With -displayfd 1, Xvfb picks a free display and prints its number once it is ready, so this
    // line also marks the end of startup.
    while (!FServer.canReadLine())
        Require(FServer.waitForReadyRead(kPatienceMs), "Xvfb did not start");
    // A line of "5" becomes ":5". Start copies FEnvironment, so this reaches only processes
    // started from here on.
    FEnvironment.insert("DISPLAY", ":" + FServer.readLine().trimmed());
    Run("setxkbmap", {launch.KeyboardLayout});

    // Nothing of the developer's own desktop may reach the program.
    for (const QString& name : FEnvironment.keys()) {
        if (name.startsWith("QT_") || name.startsWith("XDG_"))
            FEnvironment.remove(name);
    }
    // The library is therefore preloaded by its bare name and found through LD_LIBRARY_PATH.
    const QFileInfo chip(LUMACORD_CHIP); // LD_PRELOAD can't hold a path with a space in it.
    // env replaces itself with the program, so the process id and exit code of FProgram are the
    // program's own.
    Start(FProgram, "env",
          {launch.IgnoringHangUp ? "--ignore-signal=HUP" : "--default-signal=HUP",
           "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + FFolder.path(),
           "DBUS_SESSION_BUS_ADDRESS=disabled:", "LUMACORD_CHIP_LOG=" + FFolder.filePath("wire"),
           "LD_LIBRARY_PATH=" + chip.path(), "LD_PRELOAD=" + chip.fileName(), LUMACORD_PROGRAM});

    // Until this returns, FWindow is empty and "%w" stands for nothing.
    FWindow = Xdotool("search --sync --onlyvisible --name ^Lumacord.v");
    Xdotool("windowfocus --sync %w");
    FLog.open(FFolder.filePath("wire").toStdString());
}

TProgram::~TProgram()
{
    // The program goes first, while its display is still there.
    for (QProcess* process : {&FProgram, &FServer}) {
        process->terminate();
        process->waitForFinished();
    }
}

void TProgram::Start(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setProcessEnvironment(FEnvironment);
    // Errors show up in the test's output, while standard output stays readable for Run and the
    // display number.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before the program is loaded, so that the kernel kills it if the test dies
    // without cleaning up.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, arguments);
    Require(process.waitForStarted(kPatienceMs), program + " did not start");
}

QString TProgram::Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    Start(process, program, arguments);
    Require(process.waitForFinished(kPatienceMs) && process.exitCode() == 0,
            program + " " + arguments.join(' ') + " failed");
    return process.readAll().trimmed();
}

QString TProgram::Xdotool(const QString& words)
{
    // Splits at each space, so no single argument can contain one.
    return Run("xdotool", QString(words).replace("%w", FWindow).split(' '));
}

void TProgram::Click(int x, int y, int button)
{
    // arg() fills only the numbered places and leaves "%w" for Xdotool.
    Xdotool(QString("mousemove --window %w %1 %2 click %3").arg(x).arg(y).arg(button));
}

void TProgram::ShowFadersTab()
{
    Click(98, 38);
}

void TProgram::StartOutput()
{
    Click(35, 38);  // Settings
    Click(57, 81);  // Connect
    Click(137, 81); // Send, which waits in line for Connect
    Require(WaitFor([this] { return Wire().LegalFrames > 0; }), "No frame was sent");
}

// There is no window manager here to send the request, and xdotool can only destroy windows.
void TProgram::CloseWindow()
{
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> x(
        xcb_connect(FEnvironment.value("DISPLAY").toLatin1().data(), nullptr), xcb_disconnect);
    // The message a window manager sends for the close button: it asks the program to close, which
    // may still refuse or clean up.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = FWindow.toUInt();
    request.type = Atom(x.get(), "WM_PROTOCOLS");
    request.data.data32[0] = Atom(x.get(), "WM_DELETE_WINDOW");
    // With an empty event mask the event goes to the client that created the window. The checked
    // form lets the error for a missing window be fetched below.
    const auto sent = xcb_send_event_checked(x.get(), 0, request.window, XCB_EVENT_MASK_NO_EVENT,
                                             reinterpret_cast<const char*>(&request));
    Require(xcb_request_check(x.get(), sent) == nullptr, "The window is gone");
}

int TProgram::WaitForExitCode()
{
    // The result is ignored because it is also false when the program had already ended; the state
    // decides.
    FProgram.waitForFinished(kPatienceMs);
    Require(FProgram.state() == QProcess::NotRunning, "The program did not end");
    Require(FProgram.exitStatus() == QProcess::NormalExit, "The program crashed");
    return FProgram.exitCode();
}

const TProgram::TWire& TProgram::Wire()
{
    std::string line;
    auto lineStart = FLog.tellg();
    // A line without its newline sets eof and ends the loop uncounted, and lineStart still points
    // to its beginning.
    for (; std::getline(FLog, line) && !FLog.eof(); lineStart = FLog.tellg()) {
        std::istringstream words(line);
        std::string verdict;
        words >> verdict;
        FWire.LegalFrames += verdict == "legal" ? 1 : 0;
        FWire.IllegalFrames += verdict == "illegal" ? 1 : 0;
        // True only while "released" is the latest line; a frame after it sets this back.
        FWire.Released = verdict == "released";
        // After a line that ends with its verdict nothing can be read, so the levels of the last
        // frame stay.
        for (int& level : FWire.Levels)
            words >> level;
    }
    // Reading to the end leaves eof and fail set, and with fail set neither seekg nor the next
    // call would work.
    FLog.clear();
    FLog.seekg(lineStart); // The last line may be only half written.
    return FWire;
}
