#pragma once
// Creating and destroying the resident windows, in their fixed order.

// Shows the login window and creates the other resident windows into their global instances right
// after its first paint (or sooner, when code reaches one of them: buildPendingWindows()).
void createWindows();
// Deletes every window createWindows() made.
void destroyWindows();
