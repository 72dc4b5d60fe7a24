/*
 * Loads each icon named in the list as SVG from the :/icons resources and checks that it renders,
 * and checks that the blank photo keeps a 3:4 width-to-height shape.
 */
#include <QSvgRenderer>
#include <gtest/gtest.h>

// Windows name their icons by path; a missing or broken one would show nothing without any error.
TEST(IconsTest, EveryIconOfTheProgramIsAValidPicture) {
    const QStringList names = {
        "iscritti", "tessere", "scadenze", "abbonamenti", "ingressi", "preventivi", "ricevute", "corsi",
        "istruttori", "allenamenti", "guida", "info", "copyright", "sito", "esci", "logo", "email", "web",
        "primo", "indietro", "avanti", "ultimo", "nuovo", "salva", "trova", "stampa", "anteprima", "esporta",
        "elenco", "rinnovi", "allegati", "calendario", "foto", "cancella", "zoom", "imc", "codfisc",
        "partitaiva", "riepilogo", "chiudi", "apri", "numerazione", "carica", "fotovuota", "pdf", "duplica",
        "importa", "tariffario", "sospese"};
    for (const QString& name : names) {
        QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(name));
        EXPECT_TRUE(renderer.isValid()) << name.toStdString();
    }
}

TEST(IconsTest, TheBlankPhotoHasThePortraitProportions) {
    QSvgRenderer renderer(QStringLiteral(":/icons/fotovuota.svg"));
    // Cross-multiplying avoids division: a 300 by 400 picture gives 1200 on both sides.
    EXPECT_EQ(renderer.defaultSize().width() * 4, renderer.defaultSize().height() * 3);
}
