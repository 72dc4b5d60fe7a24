#include "shell/password.h"

#include "core/folder.h"
#include "core/records.h"
#include "core/routines.h"
#include "platform/inifile.h"
#include "shell/crypt.h"
#include "shell/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sodium.h>

namespace {
const QString section = QStringLiteral("Accesso");
const QString key = QStringLiteral("Valore");

void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

// A hash of crypto_pwhash_str begins with its algorithm; the older form is hexadecimal digits only.
bool isHash(const QString& stored) { return stored.startsWith(u'$'); }

// The ini reader treats an unreadable file as a missing one; here that must not pass for
// "no password": it is a damaged installation.
QString storedValue() {
    const QString path = passwordFile();
    if (QFileInfo::exists(path)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) throw PasswordReadError("cannot read " + path.toStdString());
    }
    return IniFile(path).readString(section, key);
}

// A stored hash costs at most what the program's own hashes cost: an edited file asking for more
// memory or passes would freeze the login, so it counts as unreadable and is never computed.
bool withinOwnCost(const QString& stored) {
    static const QRegularExpression costs(QStringLiteral(R"(^\$argon2id?\$v=\d+\$m=(\d{1,10}),t=(\d{1,10}),p=(\d{1,10})\$)"));
    const QRegularExpressionMatch m = costs.match(stored);
    if (!m.hasMatch()) return false;
    return m.captured(1).toULongLong() * 1024 <= crypto_pwhash_MEMLIMIT_INTERACTIVE &&
           m.captured(2).toULongLong() <= crypto_pwhash_OPSLIMIT_INTERACTIVE && m.captured(3).toULongLong() == 1;
}

bool hashMatches(const QString& stored, const QString& typed) {
    startSodium();
    const QByteArray hash = stored.toLatin1();
    if (!withinOwnCost(stored) || crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                                 crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0)
        throw PasswordReadError("not a password hash the program can check");
    const QByteArray plain = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), plain.constData(), size_t(plain.size())) == 0;
}

bool scrambledMatches(const QString& stored, const QString& typed) {
    try {
        return Trim(Decrypt(stored)) == typed;
    } catch (const ConversionError& e) {
        throw PasswordReadError(e.what());
    }
}
}  // namespace

QString passwordFile() { return programFile(QStringLiteral("unins000.dll")); }

QString passwordForm(const QString& typed) { return Trim(UpperCase(typed)); }

bool passwordMatches(const QString& typed) {
    const QString stored = storedValue();
    return isHash(stored) ? hashMatches(stored, typed) : scrambledMatches(stored, typed);
}

void storePassword(const QString& password) {
    startSodium();
    char hash[crypto_pwhash_STRBYTES];
    const QByteArray plain = password.toUtf8();
    if (crypto_pwhash_str(hash, plain.constData(), size_t(plain.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw FileError("not enough memory to hash the password");
    IniFile(passwordFile()).writeString(section, key, QString::fromLatin1(hash));
}

bool writeFirstAccessPassword() {
    if (QFileInfo::exists(passwordFile())) return false;
    storePassword(passwordForm(firstAccessKeyword()));
    return true;
}
