#pragma once

#include "platform/control.h"

#include <atomic>

enum class TOrientation { Horizontal, Vertical };

struct TScale {
    int Min = 0;
    int Max = 0;
    int Position = 0;
    int Frequency = 1; ///< Positions from one tick mark to the next.
};

/// A slider whose `Min` is at the left or at the top.
class TTrackBar : public TControl {
public:
    TTrackBar(TControl* parent, TOrientation orientation, const TScale& scale);

    // These three may be read from any thread.
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }

    /// Clamps to the range, and raises `OnChange` only if the position changes.
    void SetPosition(int position);

    /// Also raised when the operator works the bar without moving it.
    TNotifyEvent OnChange;

private:
    int Mirrored(int value) const;

    const int FMin;
    const int FMax;
    std::atomic<int> FPosition;
};
