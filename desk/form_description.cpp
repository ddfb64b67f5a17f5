/*
 * Describes the window: which controls it has, where they stand, how they start and which handler
 * each one calls. The constructor runs the three methods in the order they have here, since the
 * later two use the pointers that `PlaceControls` fills in. The channel controls are not among
 * them; `BuildFaderBank` adds those to `PanelFaders` afterwards.
 */
#include "desk/MainForm.h"

namespace {

constexpr TFont kPlain{"MS Sans Serif", 11};
constexpr TFont kBold{kPlain.Name, 11, true};
constexpr TFont kHeader{kPlain.Name, 21, true};
constexpr TColor kDarkBlue{0, 0, 160};

// For a vertical fader position 0 is the top, so the master starts at full and the crossfader at
// scene A.
constexpr TScale kLevelScale{.Min = 0, .Max = 255, .Position = 0, .Frequency = 64};
// The value shown is 30 minus the position, so the desk starts with 5 seconds.
constexpr TScale kTimeScale{.Min = 0, .Max = 30, .Position = 25, .Frequency = 2};
// This slider lies flat, and its position is the rate itself, without the reversal of the vertical
// faders.
constexpr TScale kRateScale{.Min = 10, .Max = 44, .Position = 25, .Frequency = 1};

} // namespace

// The order of the rows is the order of the Tab key.
void TMain::PlaceControls()
{
    using enum TOrientation;

    SetClientSize(842, 473, 352);
    SetFont(kPlain);

    // clang-format off
    //  control       name            parent        left  top    w    h    settings
    Add(PageControl1, "PageControl1", this,         {  0,  25, 842, 429});

    // A parent's row has to come before those of its children, as its pointer is null until then.
    Add(TabSettings,  "TabSettings",  PageControl1, {  4,  27, 834, 398}, "Settings");
    Add(Panel7,       "Panel7",       TabSettings,  {  8,   8, 169, 105});
    Add(Label6,       "Label6",       Panel7,       { 16,  44},           "DMX Out frames per second");
    Add(Label8,       "Label8",       Panel7,       { 16,  88},           "10");
    Add(Label9,       "Label9",       Panel7,       {136,  88},           "44");
    Add(BConnect,     "BConnect",     Panel7,       {  8,   9,  75,  25}, "Connect");
    // Placed just before the rate slider in Tab order: the program benchmark uses Shift+Tab to get
    // from the slider to this button.
    Add(BSend,        "BSend",        Panel7,       { 88,   9,  75,  25}, "Send");
    Add(TBFrameRate,  "TBFrameRate",  Panel7,       {  8,  56, 150,  33}, Horizontal, kRateScale);
    Add(Panel6,       "Panel6",       TabSettings,  {  8, 120, 169,  65});
    Add(Label7,       "Label7",       Panel6,       {  8,   4},           "Fader keys control");
    Add(RBFCActive,   "RBFCActive",   Panel6,       {  8,  24, 113,  17}, "Active Faders");
    Add(RBFCInactive, "RBFCInactive", Panel6,       {  8,  40, 113,  17}, "Inactive Faders");

    // The two parts of this page, 665 and 169 wide, add up to its 834.
    Add(TabFaders1,   "TabFaders1",   PageControl1, {  4,  27, 834, 398}, "Faders");
    Add(Panel1,       "Panel1",       TabFaders1,   {665,   0, 169, 398}, TBevel::None);

    Add(Panel2,       "Panel2",       Panel1,       {  0,   0,  56, 398});
    Add(Label1,       "Label1",       Panel2,       { 22,   8},           "X", kBold);
    // Copy B stands at the scene A end because it overwrites scene A; it can be used while the
    // crossfader is at B.
    Add(BCopyB,       "BCopyB",       Panel2,       {  7,  40,  41,  25}, "Copy B");
    Add(BHardA,       "BHardA",       Panel2,       {  7,  72,  41,  25}, "Cut A");
    Add(BAutoA,       "BAutoA",       Panel2,       {  7, 104,  41,  25}, "Auto A");
    // The controls above lead to scene A and those below to scene B, matching the crossfader,
    // whose least position is at the top.
    Add(CrossFader,   "CrossFader",   Panel2,       { 15, 128,  33, 150}, Vertical, kLevelScale);
    Add(BAutoB,       "BAutoB",       Panel2,       {  7, 280,  41,  25}, "Auto B");
    Add(BHardB,       "BHardB",       Panel2,       {  7, 312,  41,  25}, "Cut B");
    Add(BCopyA,       "BCopyA",       Panel2,       {  7, 344,  41,  25}, "Copy A");

    // The three strips are 56 wide and stand at 0, 56 and 112, which takes 168 of the 169 in
    // `Panel1`.
    Add(Panel4,       "Panel4",       Panel1,       { 56,   0,  56, 398});
    Add(Label3,       "Label3",       Panel4,       { 14,   8},           "Time", kBold);
    Add(Label5,       "Label5",       Panel4,       { 35, 115},           "30", kBold);
    Add(TimeFader,    "TimeFader",    Panel4,       { 16, 128,  33, 150}, Vertical, kTimeScale);
    Add(Label4,       "Label4",       Panel4,       { 38, 280},           "0", kBold);
    // Empty until the constructor calls `FadersChange`, which writes "5 sec" here.
    Add(ETime,        "ETime",        Panel4,       {  8, 368,  41,  19});

    Add(Panel3,       "Panel3",       Panel1,       {112,   0,  56, 398});
    Add(Label2,       "Label2",       Panel3,       {  9,   8},           "Master", kBold);
    Add(MasterFader,  "MasterFader",  Panel3,       { 15, 128,  33, 150}, Vertical, kLevelScale);
    // Latching, because `RecomputeChannel` reads its state each time and not just at the click.
    Add(BBlack,       "BBlack",       Panel3,       {  7, 280,  41,  25}, "Black", TSpeedButtonKind::Latching);
    Add(EMaster,      "EMaster",      Panel3,       {  8, 368,  41,  19});

    Add(PanelFaders,  "PanelFaders",  TabFaders1,   {  0,   0, 665, 398});

    // The header's 25, the pages' 429 and this 19 make up the window's height of 473.
    Add(StatusBar1,   "StatusBar1",   this,         {  0, 454, 842,  19}, StatusPanels());
    Add(Panel5,       "Panel5",       this,         {  0,   0, 842,  25}, TBevel::None);
    Add(LAppName,     "LAppName",     Panel5,       {  0,   0, 842,  25}, "", kHeader);
    // clang-format on
}

void TMain::SetUpControls()
{
    for (TControl* control : std::initializer_list<TControl*>{
             Panel5, LAppName, PageControl1, TabSettings, TabFaders1, PanelFaders, StatusBar1})
        control->SetAlign(TAlign::Stretch);
    Panel1->SetAlign(TAlign::Right);

    LAppName->Centre();
    LAppName->SetColor(kDarkBlue);
    // Settings was added first, so index 1 opens the desk on the Faders page.
    PageControl1->SetTabIndex(1);
    // The channel keys look only at this button of the two.
    RBFCActive->SetChecked(true);
    // `Connect` enables it once a device is open and set up.
    BSend->SetEnabled(false);
    // The constructor calls `FadersChange` for the other three faders but nothing for this one, so
    // its first hint is set here.
    TBFrameRate->SetHint(std::to_string(TBFrameRate->Position()));
}

// Bound last, so that nothing done during set-up can call a handler.
void TMain::BindHandlers()
{
    for (TTrackBar* fader : {CrossFader, TimeFader, MasterFader})
        fader->OnChange = Handler(&TMain::FadersChange);
    BBlack->OnClick = Handler(&TMain::BBlackClick);
    BCopyA->OnClick = BCopyB->OnClick = Handler(&TMain::BCopyClick);
    // Where a handler serves two buttons and the direction matters, it compares `Sender` with one
    // of them; a new button on the same handler needs its own case there.
    BAutoA->OnClick = BAutoB->OnClick = Handler(&TMain::AutoFade);
    BHardA->OnClick = BHardB->OnClick = Handler(&TMain::BHardClick);
    OnKeyDown = Handler(&TMain::FormKeyDown);
    // A static method, so it needs no `Handler` to bind it to the window.
    StatusBar1->OnDblClick = StatusBar1DblClick;
    BConnect->OnClick = Handler(&TMain::BConnectClick);
    BSend->OnClick = Handler(&TMain::BSendClick);
    TBFrameRate->OnChange = Handler(&TMain::TBFrameRateChange);
}
