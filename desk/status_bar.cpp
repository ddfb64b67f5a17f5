/*
 * Supplies the status bar's three panels, and opens the web page named there on a double-click.
 */
#include "desk/MainForm.h"

#include "platform/shell.h"

std::vector<TStatusPanel> TMain::StatusPanels()
{
    return {{280, "Made by the Lumacord authors"},
            {280, "Look for updates at " LUMACORD_WEB_PAGE},
            {50, ""}};
}

void TMain::StatusBar1DblClick(TControl* /*Sender*/)
{
    ShellOpen("explorer", LUMACORD_WEB_PAGE);
}
