#pragma once

// Has assistive technologies read the window's own widgets for what they are: a
// TaskRadioButton as a radio button with its checked state, a StepButtons as a spin
// control named after its field, with increase and decrease actions that step like its
// arrows; a SavingsChart as a chart; and a UrlLabel as a link (controls/accessibleurllabel.h).
// Installed once, at the program's start, before any window is made; further calls do nothing.
void installAccessibleWidgets();
