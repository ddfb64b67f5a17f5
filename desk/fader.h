#pragma once

#include "platform/track_bar.h"

/// A fader is full at the top of its travel, where its position is least.
inline int FaderValue(const TTrackBar& fader)
{
    return fader.Max() - fader.Position();
}

inline bool SceneAIsLive(const TTrackBar& crossFader)
{
    return crossFader.Position() == crossFader.Min();
}

inline bool SceneBIsLive(const TTrackBar& crossFader)
{
    return crossFader.Position() == crossFader.Max();
}
