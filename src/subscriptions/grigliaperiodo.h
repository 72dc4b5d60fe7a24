#pragma once
// The summary and export grids of a yearly archive whose records carry the day, month name and year
// of their start (subscriptions) or entry: the records of the chosen day, month or the archive's
// year, in file order. The archive window gives the file (lblFile) and the year (lblAnnoRit).
#include "common/gridwindow.h"
#include "core/casefold.h"
#include "core/routines.h"
#include "shell/frmguida.h"
#include "shell/look.h"

#include <QLabel>

enum class Periodo { Giorno, Mese, Anno };

struct GrigliaPeriodo {
    Periodo periodo;
    QWidget* (*archivio)();   // the archive window's global instance
    QString titoloGuida;
    QStringList guida;
};

// A column whose export header is its grid header; the export keeps the grid's width unless given.
template <class Rec>
GridColumn<Rec> Colonna(const char* name, const char* header, GridCell<Rec> cell, int width,
                        bool editable = false, int exportWidth = 0) {
    const QString h = QString::fromUtf8(header);
    return {QLatin1String(name), h, width, std::move(cell), editable, h, exportWidth ? exportWidth : width};
}

// The selection panel of the daily and monthly windows: the daily one also asks for the day.
SelectionPanel PannelloPeriodo(Periodo periodo);

template <class Rec>
class GrigliaPeriodoOf : public GridWindowOf<Rec> {
protected:
    GrigliaPeriodoOf(QWidget* owner, const QString& name, GridWindowSettings settings,
                     std::vector<GridColumn<Rec>> columns, GrigliaPeriodo griglia)
        : GridWindowOf<Rec>(owner, name, withPanel(std::move(settings), griglia.periodo), std::move(columns)),
          griglia_(std::move(griglia)) {
        this->setStyleSheet(dialogStyle() + gridStyle());
    }

public:
    void CaricaGriglia() override {
        const QWidget* archivio = griglia_.archivio();
        if (!archivio) return;
        const FieldMatch anno(Trim(archivio->findChild<QLabel*>(QStringLiteral("lblAnnoRit"))->text()));
        const FieldMatch mese(this->chosenMonth()), giorno(this->chosenDay());
        const Periodo periodo = griglia_.periodo;
        this->fill(Trim(archivio->findChild<QLabel*>(QStringLiteral("lblFile"))->text()), [&](const Rec& r) {
            if (!anno.equalsLowered(r.AnnoRit.bytes())) return false;
            if (periodo != Periodo::Anno && !mese.equalsLowered(r.MeseRit.bytes())) return false;
            return periodo != Periodo::Giorno || giorno.equalsLowered(r.GiornoRit.bytes());
        });
    }
    void cmdGuidaClick() override { showHelp(this, griglia_.titoloGuida, helpText(griglia_.guida)); }

private:
    static GridWindowSettings withPanel(GridWindowSettings settings, Periodo periodo) {
        if (periodo != Periodo::Anno) settings.selection = PannelloPeriodo(periodo);
        return settings;
    }
    GrigliaPeriodo griglia_;
};

// Opens a grid window of the archive window, modally; a window with the selection panel gets the
// archive's year, trimmed, in its lblAnno.
template <class Window>
void ApriGriglia(QWidget* archivio, const QLabel* lblAnnoRit) {
    Window dlg(archivio);
    if (dlg.lblAnno) dlg.lblAnno->setText(Trim(lblAnnoRit->text()));
    dlg.ShowModal();
}
