#pragma once
// The whole-program guide: the help text of the main menu and the printable guide, one source for both.
#include <QString>
#include <QStringList>
#include <vector>

struct HelpSection {
    QString title;           // heads the section in the printed guide; the help window shows no headings
    QStringList paragraphs;
};

inline const QString programHelpTitle = QStringLiteral("Uno sguardo a Gestione Quorvale Pro 3.0.");

const std::vector<HelpSection>& programHelpSections();
QStringList programHelpParagraphs();
// The main menu's topic text.
QString programHelpText();
// The membership card window tells the operator what the guide's section on the card says.
QStringList cardHelpParagraphs();
