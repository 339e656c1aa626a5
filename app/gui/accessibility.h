// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows' own kinds of control show themselves to assistive technology (a screen reader
// such as Orca, over AT-SPI):
// - a ClickLabel is a button (a picture) or a link (a text) that can be pressed, with its
//   shortcut as the press's key binding;
// - a SpinnerEdit is one spin box: its name, the value it shows, its spinner's range, and
//   increase and decrease actions;
// - an UpDown, the spinner's arrows, is left out: it is hidden from the tree's readers and shows
//   no children, so the arrows are not read as two unnamed buttons.
// - the program's windows are windows (frames), not fillers.
// Qt's own controls keep Qt's interfaces.
#pragma once

// Makes Qt use these interfaces. Called by the controls' constructors; calling it again does
// nothing.
void installAccessibleInterfaces();
