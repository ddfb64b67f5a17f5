#pragma once

#include "platform/form.h"

#include <functional>
#include <future>
#include <memory>
#include <string>

class QApplication;
class TCallQueue;
class TCloseOnSignal;

/// Owns the main window and the event loop. However the loop ends, the destructor is the one path
/// on which the window, and all that it owns, is released.
class TApplication {
public:
    TApplication();
    ~TApplication();

    void Initialize();

    const std::string& Title() const { return FTitle; }
    void SetTitle(std::string title) { FTitle = std::move(title); }

    /// Builds the main window and points `global` at it.
    template <class Form>
    void CreateForm(Form*& global)
    {
        auto form = std::make_unique<Form>();
        global = form.get();
        FMainForm = std::move(form);
    }

    /// Shows the main window and handles events until it is closed.
    void Run();

    /// Runs `action`. If it throws, shows the exception box and returns false.
    bool Try(const std::function<void()>& action);

    /// From any thread: has the UI thread run `call`. The future becomes ready when it has, or
    /// when the end of the program has dropped the call.
    std::future<void> Post(std::function<void()> call);

    /// A modal box with an OK button.
    void MessageBox(const std::string& text, const std::string& caption);

    /// Shows the hint of the control under the pointer at once; without one, takes the hint down.
    void ActivateHint();

private:
    void ShowException(const std::string& message);

    std::string FTitle;
    std::unique_ptr<QApplication> FQt;
    std::unique_ptr<TCloseOnSignal> FCloseOnSignal;
    std::unique_ptr<TCallQueue> FCalls;
    std::unique_ptr<TForm> FMainForm;
};

/// The one application object, while it lives.
inline TApplication* Application = nullptr;
