#pragma once
// The window of a document, written once for quotes and receipts: the issuer, the client, the
// document's header, thirty rows on three pages, the totals and one flag, over a yearly file of
// TDocumentoRec. A kind of document gives only its texts, its flag, its window key (numbering
// section and member picker) and the commands of its own.
#include "common/archive.h"
#include "platform/form.h"
#include "sales/documentorec.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
struct TIscrittoRec;

struct DocumentKind {
    QString objectName;        // "frmPreventivi"
    QString caption;           // design caption
    QString key;               // window key: numbering section and member picker ("preventivi")
    QString panelTitle;        // over the document's number and date ("PREVENTIVO")
    QString numberCaption;     // beside txtNumRic ("Preventivo n.")
    QString flagCaption;       // chkSaldata ("In sospeso")
    QString pendingCaption;    // under cmdSospese ("Sospesi")
    QString ready;             // status text at start
    QString numberingCaption;  // caption of the numbering dialog
    QString missingNumber;     // save checks of the number and the date
    QString missingDate;
    // The hints that name the kind of document, by command name.
    std::vector<std::pair<QString, QString>> hints;
};

class DocumentWindow : public Form {
    Q_OBJECT
public:
    explicit DocumentWindow(const DocumentKind& kind, QWidget* owner = nullptr);
    ~DocumentWindow() override;

    // Command bar
    QToolButton *cmdNuovo, *cmdSalva, *cmdTrova, *cmdSospese, *cmdAnteprima, *cmdStampa, *cmdPDF, *cmdPrimo,
        *cmdIndietro, *cmdAvanti, *cmdUltimo, *cmdNumerazione, *cmdEsporta, *cmdGuida, *cmdEsci;
    QLabel* lblPosizione;

    // Issuer
    QWidget* panDitta;
    QLineEdit *txtDitta, *txtViaDitta, *txtCapDitta, *txtCittaDitta;
    QComboBox* txtProvDitta;
    QLineEdit *txtIvaDitta, *txtCodFiscDitta, *txtLibero01, *txtLibero02;
    QToolButton *btnLogo, *btnCancDitta, *btnIvaDitta, *btnCodFiscDitta;

    // Client
    QWidget* panCliente;
    QLineEdit *txtCliente, *txtViaCliente, *txtCapCliente, *txtCittaCliente;
    QComboBox* txtProvCliente;
    QLineEdit *txtIvaCliente, *txtCodFiscCliente, *txtNote;
    QToolButton *impDatiCliente, *btnIvaCliente, *btnCodFiscCliente;

    // Document header
    QWidget* panNumRicevuta;
    QLineEdit *txtNumRic, *txtData, *txtRiferimenti, *txtPagamento, *txtBanca;
    QToolButton* impOggi;

    // Rows: row n (1 to 30) is txtDesc[n - 1], txtPrezzo[n - 1], impMag[n - 1]; ten on each page.
    QWidget *grpPage01, *grpPage02, *grpPage03;
    std::array<QLineEdit*, 30> txtDesc, txtPrezzo;
    std::array<QToolButton*, 30> impMag;
    QToolButton *imgIndietro_A, *imgAvanti_A, *imgIndietro_B, *imgAvanti_B, *imgIndietro_C, *imgAvanti_C;

    // Totals
    QLabel* txtTotCorrispettivi;
    QLineEdit *txtAcconti, *txtTassa;
    QPushButton* cmdCalcola;
    QLabel* txtTotale;
    QCheckBox* chkSaldata;

    QLabel* panInfo;
    QLabel *lblFile, *lblInizio, *lblSolare;

    std::unique_ptr<RecordArchive<TDocumentoRec>> archive;

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdCalcolaClick();
    void cmdNumerazioneClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnCancDittaClick();
    void btnLogoClick();
    void btnIvaDittaClick();
    void btnCodFiscDittaClick();
    void btnIvaClienteClick();
    void btnCodFiscClienteClick();
    void impDatiClienteClick();
    void impOggiClick();
    void imgAvanti_AClick();
    void imgAvanti_BClick();
    void imgIndietro_BClick();
    void imgIndietro_CClick();

    void PulisciScheda();
    // The issuer and the document's defaults kept in the settings, shared by quotes and receipts.
    void LeggiDittaEmittente();
    bool SalvaDittaEmittente();

    // The help topic of both document windows.
    static const QString& titoloGuida();
    static const QString& testoGuida();

protected:
    void FormShow() override;
    void FormClose() override;

    // A command of the kind's own, placed in the command bar right after `after`, with the kind's hint of
    // that name.
    QToolButton* addCommand(const QString& name, const QString& icon, const QString& caption, QToolButton* after);
    // A command whose window is not part of the program yet stays disabled until it is wired.
    void wire(QToolButton* command, std::function<void()> handler);
    // The row icons open the price-list picker with the row's key (prefix and two digits, "pre_07"),
    // under which a pick writes the description and the price of that row, nothing else.
    void collegaTariffario(const QString& prefissoChiave);

private:
    void creaFinestra();
    void creaComandi();
    QWidget* creaBarraComandi();
    QWidget* creaDitta();
    QWidget* creaCliente();
    QWidget* creaDocumento();
    QWidget* creaPagine();
    QWidget* creaPagina(int pagina);
    QWidget* creaTotali();
    void applicaStile();
    void dichiaraArchivio();
    void collegaCampi();
    void collegaImporti();
    void collegaComandi();
    void impostaSuggerimenti();
    void registraCliente();
    void ordinaTabulazione();

    std::vector<std::pair<QString, QWidget*>> chiaviDitta() const;
    std::vector<SaveCheck> controlliSalvataggio() const;
    void mostraPagina(QWidget* pagina, QLineEdit* focus);
    void mostraCliente(const TIscrittoRec& r);

    DocumentKind kind_;
    QStackedWidget* pagine_ = nullptr;
    QHBoxLayout* barra_ = nullptr;
};
