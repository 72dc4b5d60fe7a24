#pragma once
// The scrambler of the older password files: text to hexadecimal digits and back, with a 16-bit
// key that rolls with every scrambled byte. New passwords are hashed instead (shell/password.h);
// this remains so that a password stored the older way still opens the program.
#include <QString>
#include <stdexcept>

// A digit pair of a scrambled text that is not hexadecimal.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Two upper-case hexadecimal digits per character (only the low 8 bits of each code count).
QString Encrypt(const QString& plain);
// Either case accepted; a trailing odd digit is ignored; throws ConversionError on a bad pair.
QString Decrypt(const QString& hex);
