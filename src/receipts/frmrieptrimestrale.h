/*
 * The quarterly receipt summary, a window of the shared summary template.
 */
#pragma once
#include "receipts/riepilogoricevute.h"

class TfrmRiepTrimestrale : public RiepilogoRicevuteOf<TfrmRiepTrimestrale> {
    Q_OBJECT
public:
    explicit TfrmRiepTrimestrale(QWidget* owner = nullptr);
};
