#pragma once
// The engine of every archive window: showing a record in the controls, clearing for a new
// record, the four navigation commands and saving. A window declares its record, its file, the
// binding of each field to its control, its defaults, its save checks and its texts; the engine
// does the rest the same way everywhere.
#include "core/recordfile.h"
#include "platform/dialogs.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

struct FieldBinding {
    enum class Kind { Text, Memo, Flag };   // Text: trimmed; Memo: zero-terminated, as typed
    std::function<QString(const char* record)> read;
    std::function<void(char* record, const QString& text)> write;
    QWidget* control = nullptr;
    int capacity = 0;
    Kind kind = Kind::Text;
};

template <class Rec, int N>
FieldBinding bind(ShortStr<N> Rec::*field, QWidget* control) {
    return {[field](const char* r) { return (reinterpret_cast<const Rec*>(r)->*field).text(); },
            [field](char* r, const QString& t) { (reinterpret_cast<Rec*>(r)->*field).setText(t); }, control, N,
            FieldBinding::Kind::Text};
}

template <class Rec, int W>
FieldBinding bind(ZStr<W> Rec::*field, QWidget* control) {
    return {[field](const char* r) { return (reinterpret_cast<const Rec*>(r)->*field).text(); },
            [field](char* r, const QString& t) { (reinterpret_cast<Rec*>(r)->*field).setText(t); }, control,
            W - 1, FieldBinding::Kind::Memo};
}

// A zero-terminated field read trimmed (an attachment's name or description).
template <class Rec, int W>
FieldBinding bindTrimmed(ZStr<W> Rec::*field, QWidget* control) {
    FieldBinding b = bind(field, control);
    b.kind = FieldBinding::Kind::Text;
    return b;
}

template <class Rec, class Field>
FieldBinding bindFlag(Field Rec::*field, QCheckBox* box) {
    FieldBinding b = bind(field, reinterpret_cast<QWidget*>(box));
    b.kind = FieldBinding::Kind::Flag;
    return b;
}

// One check of the save command: when fails() is true the message is shown, the page comes
// forward, the control gets the focus and nothing is saved.
struct SaveCheck {
    std::function<bool()> fails;
    ui::Box kind;
    QString message;
    QWidget* focus = nullptr;
    QWidget* page = nullptr;
};

// The conditions most save checks test, on the control's text as the check runs.
std::function<bool()> isBlank(const QWidget* field);
// The trimmed text has fewer than `length` characters (a day or an hour typed with one digit).
std::function<bool()> isShorterThan(const QWidget* field, int length);
// The trimmed text is not a date "dd/mm/yyyy" that exists.
std::function<bool()> isNotADate(const QLineEdit* field);
// The first date is later than the second; false while either is not a date.
std::function<bool()> isLaterThan(const QLineEdit* first, const QLineEdit* second);

// Runs the checks in order: the first that fails shows its message, brings its page forward and
// focuses its control. True when every check passed.
bool passChecks(const std::vector<SaveCheck>& checks);

// The text of a failed archive operation, with its paragraph break as stored.
const QString& ArchiveAccessError();
const QString& EmptyArchiveNotice();
// The notice that a duplicated record may now be changed and saved as a new one.
const QString& DuplicateNotice();
// The notices after a record is saved, new or changed, that most archives give.
const QString& SavedNewNotice();
const QString& SavedChangedNotice();

// The commands of the engine that open the file.
enum class ArchiveCommand { First, Previous, Next, Last, Save };

struct ArchiveTexts {
    QString savedNew = SavedNewNotice();           // information notice after appending
    QString savedChanged = SavedChangedNotice();   // information notice after overwriting
    QString accessError = ArchiveAccessError();
    ui::Box accessErrorKind = ui::Box::Error;
    QString emptyArchive = EmptyArchiveNotice();
    // Commands whose failure notice is of another kind than accessErrorKind.
    std::vector<std::pair<ArchiveCommand, ui::Box>> accessErrorKinds = {};
};

class ArchiveEngine {
public:
    ArchiveEngine(int recordSize, QLabel* lblPosizione, std::function<QString()> filePath,
                  std::vector<FieldBinding> bindings, ArchiveTexts texts);

    // What the window adds: its defaults for a new record, the first field, and the work after a
    // record is shown (the photo) and after it is saved.
    std::function<void()> setDefaults;
    std::function<void()> afterShow;
    std::function<void()> afterSave;
    QWidget* firstField = nullptr;
    // Controls a clear leaves as they are (the issuer of a document and its default terms).
    std::vector<QWidget*> keptOnClear;
    // Memos that take any length while typed: their save warns and stores them cut.
    std::vector<QWidget*> unlimitedWhileTyped;

    void first();
    void previous();
    void next();
    void last();
    bool save(const std::vector<SaveCheck>& checks);
    void clear();   // a new record: controls emptied, defaults set, position empty
    // The record shown becomes a new record to be saved as a copy: the position and the `dropped`
    // controls are emptied, the rest is kept. A record never stored gets the warning and stays.
    bool duplicate(const std::vector<QWidget*>& dropped = {});
    // Loads record `index` (zero-based) into the window, as a picker or a list does.
    bool load(qint64 index);
    // Shows a record already read into the window.
    void show(const char* record, qint64 index);
    // Copies a record's fields into the window, except those of the controls given, and leaves
    // the position as it is (a record of another archive filling this one).
    void copyFields(const char* record, const std::vector<const QWidget*>& except);
    // The record as the window holds it now.
    QByteArray fromWindow() const;

    // The number of records in the file; throws FileError.
    qint64 count() const;

    // Each bound edit or memo takes at most its field's length and only text the field can hold.
    void applyMaxLengths();
    QString filePath() const { return filePath_(); }
    const std::vector<FieldBinding>& bindings() const { return bindings_; }

private:
    // What a navigation command does once it knows how many records the file holds.
    struct Move {
        enum Kind { Show, Stay, Empty, EmptyAndClear, Unreadable } kind = Stay;
        qint64 index = 0;
    };
    // Opens the file, lets decide choose from the record count, reads that record whole, closes.
    Move readChosen(const std::function<Move(qint64 count)>& decide, QByteArray& record) const;
    void navigate(ArchiveCommand command, const std::function<Move(qint64 count)>& decide);
    void failed(ArchiveCommand command);
    void notifyEmpty();
    std::optional<qint64> shownNumber();   // 0 for a new record; nothing when unreadable

    int recordSize_;
    QLabel* lblPosizione_;
    std::function<QString()> filePath_;
    std::vector<FieldBinding> bindings_;
    ArchiveTexts texts_;
};

// Typed view of the engine for one record type.
template <class Rec>
class RecordArchive : public ArchiveEngine {
public:
    RecordArchive(QLabel* lblPosizione, std::function<QString()> filePath, std::vector<FieldBinding> bindings,
                  ArchiveTexts texts)
        : ArchiveEngine(sizeof(Rec), lblPosizione, std::move(filePath), std::move(bindings), std::move(texts)) {}

    void show(const Rec& r, qint64 index) { ArchiveEngine::show(reinterpret_cast<const char*>(&r), index); }
    void copyFields(const Rec& r, const std::vector<const QWidget*>& except) {
        ArchiveEngine::copyFields(reinterpret_cast<const char*>(&r), except);
    }
    Rec record() const {
        Rec r;
        QByteArray b = fromWindow();
        std::memcpy(&r, b.constData(), sizeof(Rec));
        return r;
    }
};

// Reads every whole record of a file in order (the file is created empty when missing). Each record
// is handed over where the read-ahead holds it, without a copy: valid during the call.
template <class Rec, class Fn>
void forEachRecord(const QString& path, Fn fn) {
    RecordFile<Rec> f(path);
    const qint64 n = f.count();
    for (qint64 i = 0; i < n; ++i) fn(f.view(i), i);
    f.close();
}
