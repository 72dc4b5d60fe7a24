/*
 * The monthly receipt summary, a window of the shared summary template.
 */
#pragma once
#include "receipts/riepilogoricevute.h"

class TfrmRiepMensile : public RiepilogoRicevuteOf<TfrmRiepMensile> {
    Q_OBJECT
public:
    explicit TfrmRiepMensile(QWidget* owner = nullptr);
};
