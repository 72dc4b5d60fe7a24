#pragma once
// A program folder whose password file holds a chosen value, and the steps of typing into the
// login and change windows.
#include "shell/crypt.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QTest>

class PasswordTest : public ProgramTest {
protected:
    // The older scrambled form, as installations before the hashed form have it.
    void storeScrambled(const QString& password) {
        storeValue(Encrypt(password).toLatin1());
    }
    void storeValue(const QByteArray& value) { writeBytes("unins000.dll", "[Accesso]\r\nValore=" + value + "\r\n"); }

    static void type(QLineEdit* edit, const QString& text) {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static void pressEnter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
};
