#pragma once
// The lists of documents of one yearly archive, written once for quotes and receipts: the
// multi-filter search and the list of the documents whose flag has a given value. Both read the
// archive of their document window and load the record kept with a double-clicked line into it.
#include "common/searchwindow.h"

#include <functional>

class DocumentWindow;
struct TDocumentoRec;

// What a list of documents needs to know of its kind.
struct DocumentSource {
    std::function<DocumentWindow*()> window;   // the resident document window, archive and target
    QString prefisso;                          // of the list lines, "Prev. n. "
};

struct DocumentSearchValues {
    QString name;          // "frmTrovaPreventivi"
    QString caption;
    QString numberLabel;   // caption of the number filter, "Preventivo n."
    QString reportTitle;
    QString key;           // the window key a load requires, "preventivi"
    DocumentSource source;
};

class DocumentSearch : public SearchWindow {
    Q_OBJECT
public:
    QLineEdit *txtNumRic, *txtData, *txtCliente, *txtCittaCliente, *txtIvaCliente, *txtCodFiscCliente,
        *txtPagamento, *txtBanca, *txtRiferimenti, *txtNote;

    void lstRecordsDblClick() override;

protected:
    DocumentSearch(QWidget* owner, const DocumentSearchValues& values);
    void scan(const std::vector<GivenFilter>& given) override;
    // The archive searched: by default the one open in the document window.
    virtual QString archivePath() const;
    QString riga(const TDocumentoRec& r) const;
    const QString& key() const { return key_; }

private:
    QString key_;
    DocumentSource source_;
};

template <class Derived>
class DocumentSearchOf : public DocumentSearch {
protected:
    using DocumentSearch::DocumentSearch;
    QString& lastSearch() override {
        static QString text;
        return text;
    }
};

struct DocumentFlagValues {
    QString name;   // "frmSospesePrev"
    QString caption;
    QString reportTitle;
    QString flag;   // the stored flag of the documents listed, exactly
    DocumentSource source;
};

// Built when shown, in file order.
class DocumentFlagList : public ListWindow {
    Q_OBJECT
public:
    void lstRecordsDblClick() override;

protected:
    DocumentFlagList(QWidget* owner, const DocumentFlagValues& values);
    void FormShow() override;
    void FormClose() override;

private:
    QString riga(const TDocumentoRec& r) const;
    QString flag_;
    DocumentSource source_;
};

template <class Derived>
class DocumentFlagListOf : public DocumentFlagList {
protected:
    using DocumentFlagList::DocumentFlagList;
    QString& lastSearch() override {
        static QString text;
        return text;
    }
};
