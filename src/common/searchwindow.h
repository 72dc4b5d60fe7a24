#pragma once
// The multi-filter search of an archive: a panel of filter edits, each searching one field of the
// records; "Cerca" lists every record whose fields hold every filter that is not blank, as a
// case-folded substring, and the result panel is a list window. Each line keeps the number of the
// record it came from, so a double click loads exactly that record.
#include "common/archive.h"
#include "common/listwindow.h"
#include "common/searchindex.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// One filter: its edit, the caption beside it, and optional names for the caption label and the
// focus highlight (by default the highlight is "eff" + the edit's name without "txt").
struct SearchFilter {
    QString edit;
    QString caption;
    QString label = {};
    QString highlight = {};
};

struct SearchWindowSettings {
    ListWindowSettings list;
    QString caption;      // the window's title
    QString countText;    // the count line of the result panel, "%1" being the number of lines
    std::vector<SearchFilter> filters;   // in the order the Enter chain and the search follow
};

// Case folded as every search compares: "È" finds "è".
QString FoldCase(const QString& s);

class SearchWindow : public ListWindow {
    Q_OBJECT
public:
    QWidget* panAvvio;
    QPushButton* btnCerca;
    QPushButton* btnAnnulla;
    QLabel* lblConta;
    QLabel* lblAttendere;
    QLabel* lblMemory;
    QLabel* lblTrovate;

    QLineEdit* filterEdit(int i) const { return edits_[size_t(i)]; }
    int filterCount() const { return int(edits_.size()); }

    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick() { Close(); }

protected:
    SearchWindow(QWidget* owner, const QString& name, SearchWindowSettings settings);
    void FormShow() override;
    void FormClose() override;

    // Adds a line (addLine) for every record that passes the given filters (each given filter
    // with its case-folded text, blanks kept); throws FileError when the archive cannot be read.
    virtual void scan(const std::vector<GivenFilter>& given) = 0;
    // The scan of a window that declares its searched fields (filter i searching field i): the
    // searched-fields index of the file answers, and every hit becomes a line. When the hits are
    // all the lines of a sorted list, the index gives their order too, so they are not sorted again.
    template <class Rec>
    void scanFields(const SearchFields<Rec>& fields, const QString& path, const std::vector<GivenFilter>& given) {
        const bool ordered = settings().sorted && pendingLineCount() == 0;
        std::vector<quint32> order;
        fields.forEachFound(path, given, [this](qint64 record, QByteArrayView line) { addUtf8Line(line, record); },
                            ordered ? &order : nullptr);
        if (ordered) setPendingOrder(std::move(order));
    }

    QVBoxLayout* outerLayout;   // the window's layout: a window may put a band above the panels

private:
    QWidget* makeFilterPanel();
    std::vector<GivenFilter> givenFilters() const;

    SearchWindowSettings searchSettings_;
    std::vector<QLineEdit*> edits_;
};

// A search window class over the records of one type, with its own remembered find text.
template <class Derived>
class SearchWindowOf : public SearchWindow {
protected:
    using SearchWindow::SearchWindow;
    QString& lastSearch() override {
        static QString text;
        return text;
    }
};
