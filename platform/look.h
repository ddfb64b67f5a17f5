#pragma once

/// Gives all the program's windows their style, colours and icon, whatever the desktop's theme.
void SetLook();
