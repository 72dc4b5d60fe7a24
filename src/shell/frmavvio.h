#pragma once
#include "platform/form.h"

#include <array>
#include <functional>

class QToolButton;
class QLabel;

// The main menu: a tile per module, plus help, information, credits, web site and exit.
class TfrmAvvio : public Form {
    Q_OBJECT
public:
    enum Module { Iscritti, Tessere, Scadenze, Abbonamenti, Ingressi, Preventivi, Ricevute, Corsi, Istruttori,
                  Allenamenti, ModuleCount };
    using ModuleWindow = std::function<Form*()>;
    // The resident window each tile shows. A module that is not part of the build has no getter
    // (or one that gives nullptr) and its tile stays disabled.
    static std::array<ModuleWindow, ModuleCount>& moduleWindows();

    explicit TfrmAvvio(QWidget* owner = nullptr);

    QToolButton *imgIscritti, *btnIscritti, *imgTessere, *btnTessere, *imgScadenze, *btnScadenze,
        *imgAbbonamenti, *btnAbbonamenti, *imgIngressi, *btnIngressi, *imgPreventivi, *btnPreventivi,
        *imgRicevute, *btnRicevute, *imgCorsi, *btnCorsi, *imgIstruttori, *btnIstruttori, *imgAllenamenti,
        *btnAllenamenti;
    QToolButton *imgGuida, *imgInfo, *imgCopyright, *imgSito, *imgEsci;
    QLabel *icoTitolo, *imgSottotitolo, *icoLogo;

    void imgIscrittiClick();
    void imgTessereClick();
    void imgScadenzeClick();
    void imgAbbonamentiClick();
    void imgIngressiClick();
    void imgPreventiviClick();
    void imgRicevuteClick();
    void imgCorsiClick();
    void imgIstruttoriClick();
    void imgAllenamentiClick();
    void imgGuidaClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    struct Tile;
    static const std::array<Tile, ModuleCount>& tiles();
    QWidget* titleBand();
    QWidget* tileGrid();
    QWidget* tileCard(const Tile& tile);
    QWidget* footer();
    QToolButton* menuIcon(const QString& name, const QString& icon, const QString& caption, const QString& tip,
                          void (TfrmAvvio::*click)());
    void enableTiles();
    void showModule(Module m);
};

extern TfrmAvvio* frmAvvio;
