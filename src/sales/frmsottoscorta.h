#pragma once
#include "common/listwindow.h"

#include <optional>

struct TServizioRec;

// The products whose stock is at or below their reorder threshold; a double click shows the
// product in the price-list window.
class TfrmSottoscorta : public ListWindowOf<TfrmSottoscorta> {
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget* owner = nullptr);

    void lstRecordsDblClick() override;

    // Whether the stock is at or below the threshold; nothing when either does not read.
    static std::optional<bool> sottoscorta(const TServizioRec& r);

protected:
    void FormShow() override;
    void FormClose() override;
};
