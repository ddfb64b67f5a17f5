#include "desk/MainForm.h"

#include "desk/t_timer_thread.h"
#include "output/t_dmx_sender.h"
#include "platform/application.h"
#include "platform/serial_device.h"

TMain::TMain()
{
    PlaceControls();
    SetUpControls();
    BindHandlers();

    Application->SetTitle(Application->Title() + " v" LUMACORD_VERSION);
    LAppName->SetCaption(Application->Title());
    SetCaption(Application->Title());

    // There are no channels yet, so this sets only the buttons, read-outs and hints.
    for (TTrackBar* fader : {CrossFader, TimeFader, MasterFader})
        FadersChange(fader);
    BuildFaderBank();
}

TMain::~TMain() = default;
