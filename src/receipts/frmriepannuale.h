/*
 * The whole-year receipt summary, built on the shared summary template.
 */
#pragma once
#include "receipts/riepilogoricevute.h"

class TfrmRiepAnnuale : public RiepilogoRicevuteOf<TfrmRiepAnnuale> {
    Q_OBJECT
public:
    explicit TfrmRiepAnnuale(QWidget* owner = nullptr);
};
