#pragma once

// Has assistive technologies read every UrlLabel as a link named by its caption, whose
// press action does what a click does. Installed once, by the first UrlLabel; further
// calls do nothing.
void installAccessibleUrlLabel();
