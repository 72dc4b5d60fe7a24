#pragma once
// Creating and destroying the resident windows, in their fixed order.

// Creates every resident window into its global instance and shows the login window.
void createWindows();
// Deletes every window createWindows() made.
void destroyWindows();
