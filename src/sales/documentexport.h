#pragma once
// The yearly archive of quotes or receipts in a grid, one row per document, exported to a
// spreadsheet file: written once, each kind giving its headers, file and help.
#include "common/gridwindow.h"
#include "sales/documentorec.h"

class DocumentWindow;

// The help of the spreadsheet exports of this module: what is exported, then how.
QString aiutoEsportazione(const QString& primoParagrafo);

struct DocumentExportValues {
    QString name;            // "frmExpPreventivi"
    QString caption;
    QString numberHeader;    // "Preventivo n."
    QString totalHeader;     // "Totale preventivo"
    QString flagHeader;      // "In sospeso"
    QString fileName;        // "Archivio_Preventivi.xls"
    QString sheetName;
    QString helpTitle;
    QString helpFirstParagraph;
    std::function<DocumentWindow*()> window;   // whose archive is shown
};

class DocumentExport : public GridWindowOf<TDocumentoRec> {
    Q_OBJECT
public:
    void CaricaGriglia() override;
    void cmdGuidaClick() override;

protected:
    DocumentExport(QWidget* owner, const DocumentExportValues& values);

private:
    DocumentExportValues values_;
};
