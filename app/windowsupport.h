// Helpers shared by every window: fixed frames, placement, and showing a window on request.
#pragma once

#include <QString>

class QWidget;

// Gives a top-level window its caption, a fixed client size and its screen position (the frame's
// top-left corner). Only the close box is shown unless withMinimise is set.
void setupFixedWindow(QWidget *window, const QString &caption, int clientWidth, int clientHeight,
                      int left, int top, bool withMinimise = false);

// Shows a window without making it modal; one that is already shown comes to the front. A window
// that was closed (hidden) comes back where it was.
void showWindow(QWidget *window);
