// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by every window: fixed frames, placement, and showing a window on request.
#pragma once

#include <QColor>
#include <QString>

class QAbstractButton;
class QLineEdit;
class QPalette;
class QPixmap;
class QSize;
class QWidget;

// Gives a top-level window its caption, a fixed client size, its screen position (the frame's
// top-left corner) and the base font. Only the close box is shown unless withMinimise is set.
void setupFixedWindow(QWidget *window, const QString &caption, int clientWidth, int clientHeight,
    int left, int top, bool withMinimise = false);

// The windows' base font: "Sans" at 11 pixels.
void applyBaseFont(QWidget *window);

// Sets a label's font to the given pixel size, keeping the family and weight it has (a layout file
// can only hold point sizes).
void applyPixelSize(QWidget *label, int pixelSize);

// Shows a window without making it modal; one that is already shown comes to the front. A window
// that was closed (hidden) comes back where it was.
void showWindow(QWidget *window);

// The keys of a side window: Escape closes (hides) it as its close box does, and Enter runs
// mainButton, when there is one, wherever the focus is in the window, unless the focused control
// uses the key itself (an open drop-down list, say).
void setupSideWindowKeys(QWidget *window, QAbstractButton *mainButton = nullptr);

// Renders an SVG picture from the resources at size (in device-independent pixels) for a screen
// of the given pixel ratio, so it stays sharp at any scale. background fills first when valid.
QPixmap renderSvgPicture(
    const QString &resource, const QSize &size, qreal pixelRatio, const QColor &background = {});

// Lets a text too wide for an edit's usual padding use the edit's whole width, drawn over the
// padding and the frame line: six wide capitals ("WW4WWW") show whole where the padding would
// cut the first one off.
void showWholeText(QLineEdit *edit);

// A red that reads well on the palette's window colour, light or dark.
QColor readableRed(const QPalette &palette);
