#pragma once
// The one password of the program, kept in "unins000.dll" of the program folder as a salted hash.
// A value scrambled the older way (shell/crypt.h) is still accepted until the next change.
#include <QString>
#include <stdexcept>

// The stored value cannot be read or understood.
class PasswordReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QString passwordFile();
// The form a typed password is compared and stored in: upper-cased, then trimmed.
QString passwordForm(const QString& typed);
// True when the typed text (already in passwordForm) is the stored password. A missing file or
// key stores the empty text, which no typed password matches. Throws PasswordReadError.
bool passwordMatches(const QString& typed);
// Stores the hash of the password (already in passwordForm). Throws FileError when the file
// cannot be written; the old value then stays.
void storePassword(const QString& password);
// Writes the first-access keyword when there is no password file yet; true when it wrote it.
bool writeFirstAccessPassword();
