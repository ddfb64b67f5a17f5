#pragma once

#include "platform/application.h"

#include <cstdlib>

/// Runs the program with a `Form` as its window, and returns the exit code.
template <class Form>
int WinMain(Form*& mainForm)
{
    TApplication application;
    const bool ran = application.Try([&] {
        application.Initialize();
        application.SetTitle("Lumacord");
        application.CreateForm(mainForm);
        application.Run();
    });
    return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}
