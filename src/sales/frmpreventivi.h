#pragma once
#include "sales/documentwindow.h"

// The quotes of one year: the document window over the yearly ".pre" file, whose flag marks a
// quote still pending.
class TfrmPreventivi : public DocumentWindow {
    Q_OBJECT
public:
    explicit TfrmPreventivi(QWidget* owner = nullptr);

    void cmdTrovaClick();
    void cmdSospeseClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdEsportaClick();
};

extern TfrmPreventivi* frmPreventivi;
