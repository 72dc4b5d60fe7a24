/*
 * Tests Encrypt and Decrypt. Encrypt turns each character into two upper-case hex digits, XORed
 * with a key that rolls from one character to the next. The tests check a round trip over codes 0
 * to 255. Decrypt accepts lower case, drops a lone trailing digit and throws ConversionError on a
 * pair that is not hexadecimal.
 */
#include "shell/crypt.h"

#include <gtest/gtest.h>

TEST(Crypt, EmptyTextScramblesToEmpty) {
    EXPECT_EQ(Encrypt(QString()), QString());
    EXPECT_EQ(Decrypt(QString()), QString());
}

// Worked by hand from the key rules: 'A' (0x41) XOR 0xF4 = 0xB5; the key becomes
// ((0xB5 + 0xF47A) * 0x3B8D + 0x2E97) mod 65536 = 0x0E7A, so the next 'A' gives 0x41 XOR 0x0E = 0x4F.
TEST(Crypt, KnownDigitsAndTheRollingKey) {
    EXPECT_EQ(Encrypt(QStringLiteral("A")), QStringLiteral("B5"));
    EXPECT_EQ(Encrypt(QStringLiteral("AA")), QStringLiteral("B54F"));
    const QString same = Encrypt(QStringLiteral("AAAA"));
    // Equal letters must give different pairs, since the key changes after every character.
    EXPECT_NE(same.mid(0, 2), same.mid(2, 2));
    EXPECT_NE(same.mid(2, 2), same.mid(4, 2));
}

TEST(Crypt, RoundTripForEveryCodeUpTo255) {
    QString all;
    for (int c = 0; c < 256; ++c) all += QChar(char16_t(c));
    const QString hex = Encrypt(all);
    // 256 characters at two digits each give 512 digits.
    ASSERT_EQ(hex.size(), 512);
    for (QChar c : hex) EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')) << int(c.unicode());
    EXPECT_EQ(Decrypt(hex), all);
    for (const QString& s : {QStringLiteral("BRUMELSTOFACKI"), QStringLiteral(" città è più "), QStringLiteral("x")})
        EXPECT_EQ(Decrypt(Encrypt(s)), s);
}

TEST(Crypt, DecryptAcceptsLowerCaseAndIgnoresATrailingOddDigit) {
    const QString hex = Encrypt(QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(Decrypt(hex.toLower()), QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(Decrypt(hex + u'7'), QStringLiteral("ROSSI MARIO"));
    // A single digit makes no whole pair, so nothing is decoded.
    EXPECT_EQ(Decrypt(QStringLiteral("B")), QString());
}

TEST(Crypt, ANonHexadecimalPairRaises) {
    // Each string holds at least one pair that is not two hex digits: "B5 5" fails on " 5", and
    // "-1" fails on its sign.
    for (const QString& bad : {QStringLiteral("B5G1"), QStringLiteral("ZZ"), QStringLiteral("B5 5"), QStringLiteral("-1")})
        EXPECT_THROW(Decrypt(bad), ConversionError) << bad.toStdString();
}
