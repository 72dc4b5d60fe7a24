/*
 * Builds the courses year menu by filling YearMenu's settings: the window name, caption and icon,
 * the two button texts and the description, the help taken from the courses window, the ".cor"
 * extension, the archive caption prefix, and getters for the courses and statistics windows.
 */
#include "courses/frmmenucorsi.h"

#include "courses/frmcorsi.h"
#include "courses/frmstatcorsi.h"

TfrmMenuCorsi* frmMenuCorsi = nullptr;

using namespace Qt::StringLiterals;

// The getters are lambdas, so they read frmCorsi and frmStatCorsi when called, not when the menu
// is built.
TfrmMenuCorsi::TfrmMenuCorsi(QWidget* owner)
    : YearMenu({u"frmMenuCorsi"_s,
                u" Gestione Quorvale Pro 3.0 - Corsi Organizzati"_s,
                u":/icons/corsi.svg"_s,
                u"Archivio corsi:"_s,
                u"Statistiche incassi corsi:"_s,
                u"In questo ambiente è possibile registrare i corsi organizzati dalla propria Quorvale e "
                u"visualizzare grafici statistici degli incassi percepiti."_s,
                TfrmCorsi::titoloGuida(),
                TfrmCorsi::testoGuida(),
                [] { return static_cast<Form*>(frmCorsi); },
                u".cor"_s,
                {u"lblAnno"_s},
                u"  Gestione Quorvale Pro 3.0 - Archivio corsi anno "_s,
                u"corsi"_s,
                u"stat_corsi"_s,
                [] { return static_cast<Form*>(frmStatCorsi); }},
               owner) {}
