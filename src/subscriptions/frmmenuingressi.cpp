/*
 * Builds the entry log's year menu from one YearMenu settings list: captions, icon, section
 * labels, intro text, the help title from TitoloAiutoIngressi with its text from helpText over
 * AiutoIngressi, the archive extension ".ing", the archive caption prefix, two keys and getters
 * for the entries and statistics windows. Those getters read the global pointers only when called.
 */
#include "subscriptions/frmmenuingressi.h"

#include "shell/frmguida.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/frmstatingressi.h"

// Starts null; nothing in this file assigns it.
TfrmMenuIngressi* frmMenuIngressi = nullptr;

using namespace Qt::StringLiterals;

// Only one label name is passed here, where the subscriptions menu passes two.
TfrmMenuIngressi::TfrmMenuIngressi(QWidget* owner)
    : YearMenu({u"frmMenuIngressi"_s,
                u" Gestione Quorvale Pro 3.0 - Registrazione Ingressi"_s,
                u":/icons/ingressi.svg"_s,
                u"Archivio ingressi:"_s,
                u"Statistiche ingressi in quorvale:"_s,
                u"In questo ambiente è possibile registrare gli ingressi in quorvale di tutti gli Iscritti e "
                u"visualizzare grafici statistici degli accessi mensili."_s,
                TitoloAiutoIngressi(),
                helpText(AiutoIngressi()),
                [] { return static_cast<Form*>(frmIngressi); },
                u".ing"_s,
                {u"lblAnnoRit"_s},
                u"  Gestione Quorvale Pro 3.0 - Archivio ingressi anno "_s,
                u"ingressi"_s,
                u"stat_ingressi"_s,
                [] { return static_cast<Form*>(frmStatIngressi); }},
               owner) {}
