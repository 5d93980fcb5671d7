#pragma once

// Has assistive technologies read every UrlLabel as a link named by its caption, whose
// press action does what a click does. Installed once, at the program's start; further calls
// do nothing.
void installAccessibleUrlLabel();
