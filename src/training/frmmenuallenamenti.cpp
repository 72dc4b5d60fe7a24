/*
 * Sets up the shared year menu for the training cards with its captions, help texts, the ".all"
 * extension and the keys "allenamenti" and "stat_allenamenti". The archive window and the chart
 * window are reached through lambdas rather than stored pointers.
 */
#include "training/frmmenuallenamenti.h"

#include "training/frmallenamenti.h"
#include "training/frmstatallenamenti.h"

TfrmMenuAllenamenti* frmMenuAllenamenti = nullptr;

using namespace Qt::StringLiterals;

// The lambdas read frmAllenamenti and frmStatAllenamenti when called, so a window created after
// this menu is still found.
TfrmMenuAllenamenti::TfrmMenuAllenamenti(QWidget* owner)
    : YearMenu({u"frmMenuAllenamenti"_s,
                u" Gestione Quorvale Pro 3.0 - Schede Allenamento"_s,
                u":/icons/allenamenti.svg"_s,
                u"Archivio schede allenamento:"_s,
                u"Statistiche schede allenamento:"_s,
                u"In questo ambiente è possibile registrare le schede di allenamento dei propri Iscritti e "
                u"visualizzare grafici statistici di quelle archiviate mensilmente."_s,
                TfrmAllenamenti::titoloGuida(),
                TfrmAllenamenti::testoGuida(),
                [] { return static_cast<Form*>(frmAllenamenti); },
                u".all"_s,
                {u"lblAnno"_s},
                u"  Gestione Quorvale Pro 3.0 - Archivio schede allenamento anno "_s,
                u"allenamenti"_s,
                u"stat_allenamenti"_s,
                [] { return static_cast<Form*>(frmStatAllenamenti); }},
               owner) {}
