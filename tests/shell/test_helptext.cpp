/*
 * Checks the program's help text: its sections and paragraph counts, how paragraphs are joined,
 * the paragraph naming the build's first-access keyword, and the slice reused by the card window.
 * paragraphWith returns the first paragraph that contains the given words, or an empty string when
 * none does.
 */
#include "shell/frmguida.h"
#include "shell/helptext.h"

#include <gtest/gtest.h>

namespace {
QString paragraphWith(const QString& words) {
    for (const QString& p : programHelpParagraphs())
        if (p.contains(words)) return p;
    return {};
}
}  // namespace

TEST(HelpTextTest, TheGuideHasItsSectionsInOrder) {
    // The counts add up to 84 (1 + 11 + 4 + 12 + 9 + 8 + 6 + 5 + 7 + 4 + 12 + 5), the total the
    // next test checks.
    const std::vector<std::pair<QString, int>> expected = {
        {"Panoramica del programma", 1},    {"Archivio Iscritti", 11},         {"Stampa Tessera", 4},
        {"Sottoscrizione Abbonamenti", 12}, {"Registrazione Ingressi", 9},     {"Scadenzario e Appuntamenti", 8},
        {"Anagrafica Istruttori", 6},       {"Corsi Organizzati", 5},          {"Schede Allenamento", 7},
        {"Tariffario Prodotti e Servizi", 4}, {"Preventivi e Ricevute", 12},   {"Esportazioni, password e consigli d'uso", 5}};
    const auto& sections = programHelpSections();
    ASSERT_EQ(sections.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sections[i].title, expected[i].first);
        EXPECT_EQ(sections[i].paragraphs.size(), expected[i].second) << expected[i].first.toStdString();
    }
}

TEST(HelpTextTest, TheMainMenuTopicIsEightyFourParagraphsSeparatedByAnEmptyLine) {
    const QStringList paragraphs = programHelpParagraphs();
    ASSERT_EQ(paragraphs.size(), 84);
    for (const QString& p : paragraphs) {
        EXPECT_GT(p.size(), 200) << p.toStdString();
        // Each paragraph is a single line of over 200 characters with no double blanks, so joining
        // with CRLF pairs and splitting again gives back the same list.
        EXPECT_FALSE(p.contains(u'\n') || p.contains(u'\r') || p.contains("  ")) << p.toStdString();
    }
    const QString text = programHelpText();
    EXPECT_EQ(text.split("\r\n\r\n"), paragraphs);
    EXPECT_NEAR(text.size(), 37000, 2500);
    EXPECT_EQ(programHelpTitle, "Uno sguardo a Gestione Quorvale Pro 3.0.");
}

// The keyword is whatever this build was configured with; the guide never shows the placeholder.
TEST(HelpTextTest, ThePasswordParagraphNamesTheFirstAccessKeywordOfTheBuild) {
    const QString keyword = QStringLiteral(QUORVALE_FIRST_ACCESS_KEYWORD);
    ASSERT_FALSE(keyword.isEmpty());
    const QString p = paragraphWith("primo accesso");
    EXPECT_TRUE(p.contains(u'"' + keyword + QStringLiteral("\" (da digitare senza virgolette)"))) << p.toStdString();
    EXPECT_TRUE(p.contains("deve essere costituita da almeno otto caratteri"));
    // Index 80 is the second paragraph of the last section, which starts at 79; the absence of %
    // shows that no placeholder was left in the text.
    EXPECT_EQ(programHelpParagraphs().indexOf(p), 80);
    EXPECT_FALSE(programHelpText().contains('%'));
}

TEST(HelpTextTest, StatementsSharedWithTheRestOfTheProgram) {
    for (const char* words :
         {"Tutti gli importi sono espressi in euro, con supporto fino a quattro cifre dopo la virgola e arrotondamento "
          "del totale ai due centesimi.",
          "ad esempio, 1/2016, 2/2016, ecc. e, l'anno seguente, 1/2017, 2/2017 ecc.", "in formato .XLS",
          "chiavetta USB", "rete locale"})
        EXPECT_FALSE(paragraphWith(QString::fromUtf8(words)).isEmpty()) << words;
}

TEST(HelpTextTest, TheCardWindowTellsTheGuidesFourParagraphsOnTheCard) {
    const QStringList card = cardHelpParagraphs();
    // Stampa Tessera starts at index 12, after the 1 + 11 paragraphs of the first two sections,
    // and has 4 paragraphs.
    EXPECT_EQ(card, programHelpParagraphs().mid(12, 4));
    EXPECT_TRUE(card.value(0).startsWith("L'applicazione Stampa Tessera"));
}
