// How the hints of the precision buttons n and t come and go. The window gives each control its
// hint's duration; the program's style (PrepareApplication) gives the delays.
#pragma once

inline constexpr int kHintWakeUpMs = 500;     // rest on n or t this long to see its hint
inline constexpr int kHintDurationMs = 2500;  // then the hint goes away
inline constexpr int kHintReshowMs = 0;       // from n straight to t: t's hint shows at once
