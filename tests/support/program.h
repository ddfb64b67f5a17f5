#pragma once

#include "tests/chip/receiver.h"

#include <QProcess>
#include <QTemporaryDir>

#include <fstream>

struct TLaunch {
    QString KeyboardLayout = "us";
    bool IgnoringHangUp = false; ///< As under `nohup`.
};

/// The built program on an X server of its own, with the simulated chip preloaded, worked with a
/// real pointer and real keys. What goes wrong on the way is thrown.
class TProgram {
public:
    explicit TProgram(const TLaunch& launch = {});
    ~TProgram();

    /// Runs xdotool with these words; "%w" stands for the window.
    QString Xdotool(const QString& words);

    /// At a point of the window. Button 1 is the left one, 2 the middle, 3 the right.
    void Click(int x, int y, int button = 1);
    void ShowFadersTab();

    /// Clicks Connect and Send, and waits for the first frame. The Settings tab stays in front.
    void StartOutput();

    /// As the window's close button does.
    void CloseWindow();
    int WaitForExitCode();
    int Pid() const { return static_cast<int>(FProgram.processId()); }

    /// What the chip has logged so far.
    struct TWire {
        int LegalFrames = 0;
        int IllegalFrames = 0;
        TLevels Levels{}; ///< Of the last frame.
        bool Released = false;
    };
    const TWire& Wire();

private:
    void Start(QProcess& process, const QString& program, const QStringList& arguments);
    QString Run(const QString& program, const QStringList& arguments);

    QTemporaryDir FFolder;
    QProcessEnvironment FEnvironment = QProcessEnvironment::systemEnvironment();
    QProcess FServer;
    QProcess FProgram;
    QString FWindow;
    std::ifstream FLog;
    TWire FWire;
};
