#include "platform/application.h"

#include "platform/call_queue.h"
#include "platform/close_on_signal.h"
#include "platform/hint.h"
#include "platform/look.h"

#include <QApplication>
#include <QMessageBox>

#include <cerrno>

namespace {

// Qt would act on options in the real command line, and the program takes none.
int ArgumentCount = 1;

void ShowBox(const TForm* owner, QMessageBox::Icon icon, const std::string& text,
             const std::string& caption)
{
    QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, owner ? &owner->Widget() : nullptr);
    box.setTextFormat(Qt::PlainText);
    // Around a short text, the box would be too narrow for its title bar to show the caption.
    box.setStyleSheet("#qt_msgbox_label { min-width: 240px; }");
    box.exec();
}

} // namespace

TApplication::TApplication()
    : FQt(std::make_unique<QApplication>(ArgumentCount, &program_invocation_name))
{
    Application = this;
}

TApplication::~TApplication()
{
    // The window waits for its threads, and one of them may be waiting for the loop.
    if (FCalls)
        FCalls->Close();
    FMainForm.reset();
    Application = nullptr;
}

void TApplication::Initialize()
{
    SetLook();
    FCloseOnSignal = std::make_unique<TCloseOnSignal>();
    FCalls = std::make_unique<TCallQueue>();
}

void TApplication::Run()
{
    FMainForm->Show();
    QApplication::exec();
}

bool TApplication::Try(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("");
    }
    return false;
}

std::future<void> TApplication::Post(std::function<void()> call)
{
    return FCalls->Post([this, action = std::move(call)] { Try(action); });
}

void TApplication::MessageBox(const std::string& text, const std::string& caption)
{
    ShowBox(FMainForm.get(), QMessageBox::NoIcon, text, caption);
}

void TApplication::ShowException(const std::string& message)
{
    ShowBox(FMainForm.get(), QMessageBox::Critical, message, FTitle);
}

void TApplication::ActivateHint()
{
    if (FMainForm)
        FMainForm->Hint().Activate();
}
