#pragma once
#include "common/listwindow.h"

#include <optional>

struct TIscrittoRec;

// The cards due for renewal: every member not cancelled whose expiry, less its notice days, is
// today or earlier. A double click shows the member in the members window.
class TfrmSospesi : public ListWindowOf<TfrmSospesi> {
    Q_OBJECT
public:
    explicit TfrmSospesi(QWidget* owner = nullptr);

    void lstRecordsDblClick() override;

    // Whether the member's card is due on `day`; nothing when its expiry or notice cannot be read.
    static std::optional<bool> dueOn(const TIscrittoRec& r, const QDate& day);

protected:
    void FormShow() override;
    void FormClose() override;
};
