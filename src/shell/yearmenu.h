#pragma once
// The small menu in front of a yearly archive: the operator types a year and opens that year's
// archive window, or opens the module's second window (its statistics chart). Written once; each
// module's menu only gives its values.
#include "platform/form.h"

#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class YearMenu : public Form {
    Q_OBJECT
public:
    struct Values {
        QString name;              // the global instance name
        QString caption;
        QString icon;              // the module's picture in the resources
        QString archiveTitle;      // intAnnoFatture
        QString secondTitle;       // intAnnoRiepStats
        QString information;       // lblInformazioni
        QString helpTitle;
        QString helpText;
        std::function<Form*()> archive;   // the resident archive window
        QString extension;                // of the yearly file, ".abb"
        QStringList yearLabels;           // controls of the archive window that receive the year
        QString captionPrefix;            // of the archive window, followed by the year
        QString archiveRoute;
        QString secondRoute;
        std::function<Form*()> second;    // nullptr, or a window not built yet: the button is disabled
    };

    YearMenu(Values values, QWidget* owner);

    QWidget* panContainer;
    QLabel *titAnnoFatture, *intAnnoFatture, *intAnnoRiepStats, *lblInformazioni;
    QLineEdit* txtAnnoFatture;
    QPushButton *btnApriFatture, *btnApriRiepStats;
    QToolButton *imgEsci, *imgGuida;
    QLabel* lblMemory;   // the close route: the key of the window shown when the menu closes

    void btnApriFattureClick();
    void btnApriRiepStatsClick();
    void imgEsciClick();
    void imgGuidaClick();

    const Values& values() const { return values_; }

protected:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;

private:
    void creaFinestra();
    QWidget* gruppo(QLabel*& titolo, const char* nome, const QString& testo, QWidget* contenuto);
    QWidget* rigaAnno();
    Form* finestraDelPercorso(const QString& percorso) const;
    void apriArchivio(const QString& anno);

    Values values_;
};

// The route that brings the operator back to the main menu.
inline const QString routeMainMenu = QStringLiteral("avvio");
