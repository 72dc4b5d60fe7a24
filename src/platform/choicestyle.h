#pragma once
// The look every window gives its check boxes and combo boxes: a ticked box shows a tick, and a
// combo is flat like the edits, its drop-down an arrow without a button around it. The archive and
// dialog style sheets end with it.
#include <QString>

QString choiceStyle();
