#pragma once
// The publisher's endpoints and the first-access keyword: build settings, read in one place.
#include <QString>

// The address the information window writes to.
QString contactEmail();
// The web site opened from the main menu and the credits window.
QString webLink();
// The keyword that opens a fresh installation, before the operator chooses a password.
QString firstAccessKeyword();
