#pragma once

// Has assistive technologies read the window's own widgets for what they are: a
// TaskRadioButton as a radio button with its checked state, a StepButtons as a spin
// control named after its field, with increase and decrease actions that step like its
// arrows; a SavingsChart as a chart. Installed once, by the first of these widgets; further calls
// do nothing.
void installAccessibleWidgets();
