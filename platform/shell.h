#pragma once

#include <string>

/// Starts the program `file` with `parameters` as its one argument and leaves it to itself; no
/// command interpreter sees either. "explorer" stands for the desktop's own opener.
/// Returns whether the program started.
bool ShellOpen(std::string file, std::string parameters);
