// What the whole program runs with, set once after the application object exists: the hint
// timing and the road from a picture that fails to decode to the error display.
#pragma once

inline constexpr int kHintWakeUpMs = 500;    // rest on n or t this long to see its hint
inline constexpr int kHintDurationMs = 2500;  // then the hint goes away

void PrepareApplication();
