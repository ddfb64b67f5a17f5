#include "platform/shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

bool ShellOpen(std::string file, std::string parameters)
{
    if (file == "explorer")
        file = "xdg-open";
    const std::array<char*, 3> arguments{file.data(), parameters.data(), nullptr};

    // A go-between starts the program and ends at once, so that it is not ours to wait for.
    const pid_t goBetween = fork();
    if (goBetween == 0) {
        setsid();                     // Ctrl+C in our terminal is not meant for the browser,
        closefrom(STDERR_FILENO + 1); // and it must not keep the open device from our next run.
        _exit(posix_spawnp(nullptr, file.c_str(), nullptr, nullptr, arguments.data(), environ));
    }
    int status = 0;
    return goBetween > 0 && waitpid(goBetween, &status, 0) == goBetween && status == 0;
}
