// The style of the precision buttons n and t: the application's style with the caption closer to
// the indicator. They stand in the frame d, whose line runs 2 pixels inside their right edge; with
// this desktop's indicator and its usual spacing "Приблизительный" would run into that line.
#pragma once

class QObject;
class QStyle;

inline constexpr int kCompactCaptionSpacing = 3;  // pixels between the indicator and the caption

// One style for both buttons, deleted with `owner`.
QStyle* CompactCaptionStyle(QObject* owner);
