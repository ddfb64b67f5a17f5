/*
 * Hands the window pointer `Main` to `WinMain`, whose result becomes the exit code.
 */
#include "app/win_main.h"
#include "desk/MainForm.h"

int main()
{
    return WinMain(Main);
}
