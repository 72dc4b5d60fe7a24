/*
 * Builds the subscriptions' year menu by handing YearMenu one settings list: window name,
 * captions, icon, the two section labels, the intro text, the help title and text taken from
 * TfrmAbbonamenti, a getter for the archive window, the archive extension ".abb", two label names,
 * the archive caption prefix, two keys and a getter for the statistics window. The getters are
 * lambdas that read the global window pointers only when called, so they pick up windows created
 * after this menu.
 */
#include "subscriptions/frmmenuabbonamenti.h"

#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmstatabbonamenti.h"

using namespace Qt::StringLiterals;

// Starts null; nothing in this file assigns it.
TfrmMenuAbbonamenti* frmMenuAbbonamenti = nullptr;

// The archive extension ".abb" here matches the extension given to the statistics window's texts.
TfrmMenuAbbonamenti::TfrmMenuAbbonamenti(QWidget* owner)
    : YearMenu(
          {
              u"frmMenuAbbonamenti"_s,
              u" Gestione Quorvale Pro 3.0 - Sottoscrizione Abbonamenti"_s,
              u":/icons/abbonamenti.svg"_s,
              u"Archivio abbonamenti:"_s,
              u"Statistiche incassi abbonamenti:"_s,
              u"In questo ambiente è possibile registrare gli abbonamenti dei propri Iscritti e visualizzare "
              u"grafici statistici degli incassi percepiti."_s,
              TfrmAbbonamenti::titoloGuida(),
              TfrmAbbonamenti::testoGuida(),
              [] { return static_cast<Form*>(frmAbbonamenti); },
              u".abb"_s,
              {u"lblAnnoRit"_s, u"lblAnnoRic"_s},
              u"  Gestione Quorvale Pro 3.0 - Archivio abbonamenti anno "_s,
              u"abbonamenti"_s,
              u"stat_abbonamenti"_s,
              [] { return static_cast<Form*>(frmStatAbbonamenti); },
          },
          owner) {}
