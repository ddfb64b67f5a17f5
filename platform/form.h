#pragma once

#include "platform/control.h"
#include "platform/keys.h"

#include <memory>
#include <vector>

class THint;

/// A window, and the owner of every control in it.
class TForm : public TControl {
public:
    ~TForm() override;

    /// Shows the window in the middle of the screen.
    void Show();

    /// For the application object alone.
    THint& Hint() const { return *FHint; }

protected:
    TForm();

    void SetCaption(const std::string& caption);

    /// The height is fixed; the operator can narrow the window down to `leastWidth`.
    void SetClientSize(int width, int height, int leastWidth);

    /// Builds a control and points `field` at it. The `settings` go to its constructor.
    template <class Control, class Parent, class... Settings>
    void Add(Control*& field, const std::string& name, Parent* parent, const TBounds& bounds,
             const Settings&... settings)
    {
        auto control = std::make_unique<Control>(parent, settings...);
        field = control.get();
        Adopt(std::move(control), name, bounds);
    }

    /// Sees each press and repeat ahead of the focused control, which gets it unless `Key` is
    /// set to 0.
    TKeyEvent OnKeyDown;

private:
    void Adopt(std::unique_ptr<TControl> control, const std::string& name, const TBounds& bounds);

    std::vector<std::unique_ptr<TControl>> FControls;
    std::unique_ptr<QWidget> FWindow;
    THint* FHint;
};
