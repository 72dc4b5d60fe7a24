#pragma once
// Creating and destroying the resident windows, in their fixed order.

// Shows the login window and creates the other resident windows into their global instances once it
// has been painted, a slice per turn of the event loop (or all at once, when code reaches one of them
// sooner: buildPendingWindows()).
void createWindows();
// Deletes every window createWindows() made.
void destroyWindows();
