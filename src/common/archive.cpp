#include "common/archive.h"

#include "platform/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
// Memos show one line break where the file holds carriage return and line feed.
bool isMemo(const QWidget* c) { return qobject_cast<const QPlainTextEdit*>(c) || qobject_cast<const QTextEdit*>(c); }
QString memoShown(const QString& stored) { return QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
QString memoStored(const QString& shown) {
    QString t = shown;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.replace(u'\n', QStringLiteral("\r\n"));
}
}  // namespace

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

ArchiveEngine::ArchiveEngine(int recordSize, QLabel* lblPosizione, std::function<QString()> filePath,
                             std::vector<FieldBinding> bindings, ArchiveTexts texts)
    : recordSize_(recordSize),
      lblPosizione_(lblPosizione),
      filePath_(std::move(filePath)),
      bindings_(std::move(bindings)),
      texts_(std::move(texts)) {}

void ArchiveEngine::applyMaxLengths() {
    for (const auto& b : bindings_)
        if (b.kind != FieldBinding::Kind::Flag) setControlMaxLength(b.control, b.capacity);
}

void ArchiveEngine::failed() { ui::show(texts_.accessErrorKind, texts_.accessError); }
void ArchiveEngine::notifyEmpty() { ui::information(texts_.emptyArchive); }

std::optional<qint64> ArchiveEngine::shownNumber() {
    QString t = Trim(lblPosizione_->text());
    if (t.isEmpty()) return 0;
    bool ok = false;
    qint64 n = t.toLongLong(&ok);
    if (!ok || n < 1) return std::nullopt;
    return n;
}

void ArchiveEngine::show(const char* record, qint64 index) {
    for (const auto& b : bindings_) {
        const QString stored = b.read(record);
        switch (b.kind) {
        case FieldBinding::Kind::Text: setControlText(b.control, Trim(stored)); break;
        case FieldBinding::Kind::Memo: setControlText(b.control, isMemo(b.control) ? memoShown(stored) : stored); break;
        case FieldBinding::Kind::Flag:
            if (auto v = FlagValue(stored)) static_cast<QCheckBox*>(b.control)->setChecked(*v);
            break;
        }
    }
    lblPosizione_->setText(QString::number(index + 1));
    if (afterShow) afterShow();
}

QByteArray ArchiveEngine::fromWindow() const {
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

void ArchiveEngine::goTo(Target t) {
    QByteArray record(recordSize_, '\0');
    qint64 index;
    try {
        RawRecordFile f(recordSize_);
        f.open(filePath());
        const qint64 count = f.count();
        if (count == 0) {
            f.close();
            notifyEmpty();
            return;
        }
        index = t == Target::First ? 0 : count - 1;
        f.read(index, record.data());
        f.close();
    } catch (const FileError&) {
        failed();
        return;
    }
    show(record.constData(), index);
}

void ArchiveEngine::first() { goTo(Target::First); }
void ArchiveEngine::last() { goTo(Target::Last); }

void ArchiveEngine::next() {
    QByteArray record(recordSize_, '\0');
    qint64 n;
    try {
        RawRecordFile f(recordSize_);
        f.open(filePath());
        auto shown = shownNumber();
        if (!shown) {
            f.close();
            failed();
            return;
        }
        n = *shown;
        const qint64 count = f.count();
        if (count == 0) {
            lblPosizione_->clear();
            f.close();
            notifyEmpty();
            return;
        }
        if (n >= count) {   // the last record is on screen
            f.close();
            return;
        }
        f.read(n, record.data());
        f.close();
    } catch (const FileError&) {
        failed();
        return;
    }
    show(record.constData(), n);
}

void ArchiveEngine::previous() {
    QByteArray record(recordSize_, '\0');
    qint64 target;
    try {
        RawRecordFile f(recordSize_);
        f.open(filePath());
        if (Trim(lblPosizione_->text()) == u"1") {
            f.close();
            return;
        }
        const qint64 count = f.count();
        if (count == 0) {
            f.close();
            notifyEmpty();
            return;
        }
        auto shown = shownNumber();
        if (!shown) {
            f.close();
            failed();
            return;
        }
        target = *shown == 0 ? 0 : *shown - 2;
        if (target >= count) target = count - 1;   // the file shrank under us: show its last record
        f.read(target, record.data());
        f.close();
    } catch (const FileError&) {
        failed();
        return;
    }
    show(record.constData(), target);
}

bool ArchiveEngine::load(qint64 index) {
    QByteArray record(recordSize_, '\0');
    try {
        RawRecordFile f(recordSize_);
        f.open(filePath());
        if (index < 0 || index >= f.count()) {
            f.close();
            return false;
        }
        f.read(index, record.data());
        f.close();
    } catch (const FileError&) {
        return false;
    }
    show(record.constData(), index);
    return true;
}

bool passChecks(const std::vector<SaveCheck>& checks) {
    for (const auto& c : checks) {
        if (!c.fails()) continue;
        ui::show(c.kind, c.message);
        if (c.page) bringForward(c.page);
        if (c.focus) c.focus->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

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
            failed();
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
        failed();
        return false;
    }
    lblPosizione_->setText(QString::number(number));
    if (afterSave) afterSave();
    ui::information(appended ? texts_.savedNew : texts_.savedChanged);
    return true;
}

void ArchiveEngine::clear() {
    for (const auto& b : bindings_) {
        if (b.kind == FieldBinding::Kind::Flag)
            static_cast<QCheckBox*>(b.control)->setChecked(false);
        else
            setControlText(b.control, QString());
    }
    if (setDefaults) setDefaults();
    lblPosizione_->clear();
    if (firstField) firstField->setFocus(Qt::OtherFocusReason);
}
