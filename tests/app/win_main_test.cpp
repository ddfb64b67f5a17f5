/*
 * Checks that `WinMain` turns an exception from a form's constructor into a message box and exit
 * code 1.
 */
#include "app/win_main.h"
#include "tests/support/checks.h"

#include <QCoreApplication>

using testing::ElementsAre;

namespace {

std::vector<std::string> BoxesShown;
std::function<void()> Construct;

struct TTrialForm : TForm {
    TTrialForm()
    {
        (new TBoxCloser(BoxesShown))->setParent(QCoreApplication::instance());
        // The closer belongs to the application, so it outlives the form that this throws out of.
        Construct();
    }
};

TEST(StartUp, AFailureShowsItsBoxAndExitsWithOne)
{
    TTrialForm* form = nullptr;

    Construct = [] { throw std::runtime_error("Out of luck"); };
    EXPECT_EQ(WinMain(form), 1);
    // No `std::exception`, hence no text after the colon.
    Construct = [] { throw 42; };
    EXPECT_EQ(WinMain(form), 1);

    EXPECT_EQ(form, nullptr);
    EXPECT_THAT(BoxesShown, ElementsAre("Lumacord: Out of luck", "Lumacord: "));
}

} // namespace
