/*
 * Binds a window's controls to the fields of fixed-size records in a file, and moves between,
 * saves and clears those records. The position label is the shared state: empty means a new record
 * not yet saved, and n means record n, counted from 1, is on screen. Navigation reads the label,
 * and show and save write it. navigate opens the file, lets each command's decide function pick a
 * Move from the record count, reads the chosen record and acts on the Move only after the file is
 * closed. Save checks run before the file is touched, and file errors become the configured
 * access-error message.
 */
#include "common/archive.h"

#include "platform/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

namespace {
// Memos show one line break where the file holds carriage return and line feed.
bool isMemo(const QWidget* c) { return qobject_cast<const QPlainTextEdit*>(c) || qobject_cast<const QTextEdit*>(c); }
// For example "a\r\nb" is shown as "a\nb".
QString memoShown(const QString& stored) { return QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// A loaded text is read from its start: a field narrower than its text shows the beginning, not the
// end where setting the text leaves the cursor.
void showFromStart(QWidget* c) {
    if (auto* e = qobject_cast<QLineEdit*>(c)) e->setCursorPosition(0);
    else if (auto* cb = qobject_cast<QComboBox*>(c); cb && cb->lineEdit()) cb->lineEdit()->setCursorPosition(0);
}
// Pairs are collapsed first so none is doubled: "a\r\nb\nc" becomes "a\nb\nc" and then
// "a\r\nb\r\nc".
QString memoStored(const QString& shown) {
    QString t = shown;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.replace(u'\n', QStringLiteral("\r\n"));
}
}  // namespace

// The check is a closure run when save runs, so it reads the field's text at that moment, not when
// the list of checks was built.
std::function<bool()> isBlank(const QWidget* field) {
    return [field] { return Trim(controlText(field)).isEmpty(); };
}

std::function<bool()> isShorterThan(const QWidget* field, int length) {
    // Length is counted after trimming: "  ab " against 3 is shorter.
    return [field, length] { return Trim(controlText(field)).size() < length; };
}

std::function<bool()> isNotADate(const QLineEdit* field) {
    return [field] { return !DataValida(Trim(field->text())); };
}

std::function<bool()> isLaterThan(const QLineEdit* first, const QLineEdit* second) {
    // False when either date cannot be read.
    return [first, second] {
        auto a = LeggiData(Trim(first->text())), b = LeggiData(Trim(second->text()));
        return a && b && *a > *b;
    };
}

const QString& ArchiveAccessError() {
    static const QString t = QStringLiteral(
        "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
        "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
    return t;
}

const QString& EmptyArchiveNotice() {
    static const QString t = QStringLiteral("L'archivio non contiene nessuna scheda.");
    return t;
}

const QString& SavedNewNotice() {
    static const QString t = QStringLiteral("La scheda corrente è stata inserita in archivio.");
    return t;
}

const QString& SavedChangedNotice() {
    static const QString t = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    return t;
}

const QString& DuplicateNotice() {
    static const QString t = QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.") +
                             ACapo() + QStringLiteral("Al termine premere Salva per inserire la scheda in archivio.");
    return t;
}

bool ArchiveEngine::duplicate(const std::vector<QWidget*>& dropped) {
    // An empty label means the record on screen was never saved.
    if (Trim(lblPosizione_->text()).isEmpty()) {
        ui::warning(QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è "
                                   "stata inserita in archivio."));
        return false;
    }
    // Clearing the label makes the record on screen a new one, so the next save appends a copy
    // instead of overwriting; the fields in `dropped` are blanked.
    lblPosizione_->clear();
    for (QWidget* c : dropped) setControlText(c, QString());
    return true;
}

ArchiveEngine::ArchiveEngine(int recordSize, QLabel* lblPosizione, std::function<QString()> filePath,
                             std::vector<FieldBinding> bindings, ArchiveTexts texts)
    : recordSize_(recordSize),
      lblPosizione_(lblPosizione),
      filePath_(std::move(filePath)),
      bindings_(std::move(bindings)),
      texts_(std::move(texts)) {}

void ArchiveEngine::applyMaxLengths() {
    for (const auto& b : bindings_) {
        // Flags are skipped; controls listed in unlimitedWhileTyped get no maximum length, but
        // every other binding is limited to its capacity and all of them accept only Windows-1252.
        if (b.kind == FieldBinding::Kind::Flag) continue;
        const auto& free = unlimitedWhileTyped;
        if (std::find(free.begin(), free.end(), b.control) == free.end()) setControlMaxLength(b.control, b.capacity);
        acceptOnlyWin1252(b.control);
    }
}

void ArchiveEngine::failed(ArchiveCommand command) {
    ui::Box kind = texts_.accessErrorKind;
    // The last matching entry wins; with none, the default kind is used.
    for (const auto& [c, k] : texts_.accessErrorKinds)
        if (c == command) kind = k;
    ui::show(kind, texts_.accessError);
}
void ArchiveEngine::notifyEmpty() { ui::information(texts_.emptyArchive); }

// An empty label gives 0, a new record; anything but a positive integer gives nullopt, which
// callers treat as unreadable. For example "3" gives 3, while "0" or "x" give nullopt.
std::optional<qint64> ArchiveEngine::shownNumber() {
    QString t = Trim(lblPosizione_->text());
    if (t.isEmpty()) return 0;
    bool ok = false;
    qint64 n = t.toLongLong(&ok);
    if (!ok || n < 1) return std::nullopt;
    return n;
}

void ArchiveEngine::show(const char* record, qint64 index) {
    copyFields(record, {});
    // index counts from 0 and the label from 1, so index 4 shows "5".
    lblPosizione_->setText(QString::number(index + 1));
    if (afterShow) afterShow();
}

// Text fields are shown trimmed and memos as stored, with line breaks converted only for real memo
// widgets. A flag whose stored text FlagValue cannot read leaves its checkbox unchanged.
void ArchiveEngine::copyFields(const char* record, const std::vector<const QWidget*>& except) {
    for (const auto& b : bindings_) {
        if (std::find(except.begin(), except.end(), b.control) != except.end()) continue;
        const QString stored = b.read(record);
        switch (b.kind) {
        case FieldBinding::Kind::Text:
            setControlText(b.control, Trim(stored));
            showFromStart(b.control);
            break;
        case FieldBinding::Kind::Memo:
            setControlText(b.control, isMemo(b.control) ? memoShown(stored) : stored);
            showFromStart(b.control);
            break;
        case FieldBinding::Kind::Flag:
            if (auto v = FlagValue(stored)) static_cast<QCheckBox*>(b.control)->setChecked(*v);
            break;
        }
    }
}

QByteArray ArchiveEngine::fromWindow() const {
    // The record starts all zero, so bytes no binding writes stay zero.
    QByteArray record(recordSize_, '\0');
    for (const auto& b : bindings_) {
        switch (b.kind) {
        case FieldBinding::Kind::Text: b.write(record.data(), Trim(controlText(b.control))); break;
        case FieldBinding::Kind::Memo: {
            const QString t = controlText(b.control);
            b.write(record.data(), isMemo(b.control) ? memoStored(t) : t);
            break;
        }
        case FieldBinding::Kind::Flag:
            b.write(record.data(), FlagText(static_cast<QCheckBox*>(b.control)->isChecked()));
            break;
        }
    }
    return record;
}

ArchiveEngine::Move ArchiveEngine::readChosen(const std::function<Move(qint64 count)>& decide,
                                              QByteArray& record) const {
    // The file stays open from count to read, so the index decide picks is read from the file it
    // counted.
    RawRecordFile f(recordSize_);
    f.open(filePath());
    const Move m = decide(f.count());
    if (m.kind == Move::Show) f.read(m.index, record.data());
    f.close();
    return m;
}

void ArchiveEngine::navigate(ArchiveCommand command, const std::function<Move(qint64 count)>& decide) {
    QByteArray record(recordSize_, '\0');
    Move m;
    // Only the file work is inside the try; the screen is updated after it.
    try {
        m = readChosen(decide, record);
    } catch (const FileError&) {
        failed(command);
        return;
    }
    switch (m.kind) {
    case Move::Show: show(record.constData(), m.index); break;
    case Move::Stay: break;
    // The label is cleared, then the empty-archive notice follows as for Empty.
    case Move::EmptyAndClear: lblPosizione_->clear(); [[fallthrough]];
    case Move::Empty: notifyEmpty(); break;
    case Move::Unreadable: failed(command); break;
    }
}

void ArchiveEngine::first() {
    navigate(ArchiveCommand::First,
             [](qint64 count) { return count == 0 ? Move{Move::Empty} : Move{Move::Show, 0}; });
}

void ArchiveEngine::last() {
    navigate(ArchiveCommand::Last,
             [](qint64 count) { return count == 0 ? Move{Move::Empty} : Move{Move::Show, count - 1}; });
}

void ArchiveEngine::next() {
    // Label "3" with 5 records shows index 3, record 4; label "5" stays; an empty label (0) shows
    // index 0, the first record.
    navigate(ArchiveCommand::Next, [this](qint64 count) {
        auto shown = shownNumber();
        if (!shown) return Move{Move::Unreadable};
        if (count == 0) return Move{Move::EmptyAndClear};
        if (*shown >= count) return Move{Move::Stay};   // the last record is on screen
        return Move{Move::Show, *shown};
    });
}

void ArchiveEngine::previous() {
    navigate(ArchiveCommand::Previous, [this](qint64 count) {
        // Record 1 stays put without looking at the count.
        if (Trim(lblPosizione_->text()) == u"1") return Move{Move::Stay};
        if (count == 0) return Move{Move::Empty};
        auto shown = shownNumber();
        if (!shown) return Move{Move::Unreadable};
        // From a new record, record 1; a file that shrank under us shows its last record.
        return Move{Move::Show, std::min(*shown == 0 ? 0 : *shown - 2, count - 1)};
    });
}

// An index outside the file and a file error both give false without any message, leaving the
// screen as it was.
bool ArchiveEngine::load(qint64 index) {
    QByteArray record(recordSize_, '\0');
    try {
        auto m = readChosen(
            [index](qint64 count) { return index >= 0 && index < count ? Move{Move::Show, index} : Move{Move::Stay}; },
            record);
        if (m.kind != Move::Show) return false;
    } catch (const FileError&) {
        return false;
    }
    show(record.constData(), index);
    return true;
}

bool passChecks(const std::vector<SaveCheck>& checks) {
    // Checks run in list order; the first that fails shows its message, brings its page forward,
    // focuses its field and stops the rest.
    for (const auto& c : checks) {
        if (!c.fails()) continue;
        ui::show(c.kind, c.message);
        if (c.page) bringForward(c.page);
        if (c.focus) c.focus->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// A label of n overwrites index n - 1. An empty label appends, and append's 0-based index plus one
// becomes the label: a file of 7 records gets index 7 and shows "8". An unreadable label aborts
// with the access error before anything is written.
bool ArchiveEngine::save(const std::vector<SaveCheck>& checks) {
    if (!passChecks(checks)) return false;
    bool appended = false;
    qint64 number;
    try {
        RawRecordFile f(recordSize_);
        f.open(filePath());
        auto shown = shownNumber();
        if (!shown) {
            f.close();
            failed(ArchiveCommand::Save);
            return false;
        }
        const QByteArray record = fromWindow();
        if (*shown > 0) {
            f.overwrite(*shown - 1, record.constData());
            number = *shown;
        } else {
            number = f.append(record.constData()) + 1;
            appended = true;
        }
        f.close();
    } catch (const FileError&) {
        failed(ArchiveCommand::Save);
        return false;
    }
    lblPosizione_->setText(QString::number(number));
    if (afterSave) afterSave();
    ui::information(appended ? texts_.savedNew : texts_.savedChanged);
    return true;
}

// A FileError from open or count is not caught here; it reaches the caller.
qint64 ArchiveEngine::count() const {
    RawRecordFile f(recordSize_);
    f.open(filePath());
    const qint64 n = f.count();
    f.close();
    return n;
}

void ArchiveEngine::clear() {
    for (const auto& b : bindings_) {
        // Controls in keptOnClear keep their contents.
        if (std::find(keptOnClear.begin(), keptOnClear.end(), b.control) != keptOnClear.end()) continue;
        if (b.kind == FieldBinding::Kind::Flag)
            static_cast<QCheckBox*>(b.control)->setChecked(false);
        else
            setControlText(b.control, QString());
    }
    // Defaults are applied after blanking so they are not wiped; the cleared label then marks a
    // new record, which the next save appends.
    if (setDefaults) setDefaults();
    lblPosizione_->clear();
    if (firstField) firstField->setFocus(Qt::OtherFocusReason);
}
