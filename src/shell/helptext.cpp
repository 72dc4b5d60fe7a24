/*
 * Reads the guide text from the resources, puts the build's first-access keyword in place of its
 * mark, and splits it into titled sections of paragraphs. Sections are parsed once and then shared
 * by the help window and the printed guide. For example, "# A", "x", "y", "", "z" gives section A
 * with the paragraphs "x y" and "z".
 */
#include "shell/helptext.h"

#include "shell/frmguida.h"

#include <QFile>

namespace {
// The guide names the keyword of the first access, which each build may set differently.
const QString keywordMark = QStringLiteral("%PAROLA_CHIAVE%");
const QString cardSection = QStringLiteral("Stampa Tessera");

QString guideSource() {
    QFile f(QStringLiteral(":/help/guida.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    // An unreadable resource gives an empty source and so no sections at all.
    return QString::fromUtf8(f.readAll()).replace(keywordMark, QStringLiteral(QUORVALE_FIRST_ACCESS_KEYWORD));
}

// "# " starts a section; blank lines end a paragraph; the lines of one paragraph join with a blank.
std::vector<HelpSection> parseGuide(const QString& source) {
    std::vector<HelpSection> sections;
    QStringList lines;
    auto endParagraph = [&] {
        // Text before the first "# " line has no section to join and is dropped.
        if (!lines.isEmpty() && !sections.empty()) sections.back().paragraphs << lines.join(u' ');
        lines.clear();
    };
    for (const QString& raw : source.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(QStringLiteral("# "))) {
            endParagraph();
            sections.push_back({line.mid(2), {}});
        } else if (line.isEmpty()) {
            endParagraph();
        } else {
            lines << line;
        }
    }
    endParagraph();
    return sections;
}
}  // namespace

const std::vector<HelpSection>& programHelpSections() {
    // Parsed on the first call only; later calls return the same list.
    static const std::vector<HelpSection> sections = parseGuide(guideSource());
    return sections;
}

QStringList programHelpParagraphs() {
    QStringList all;
    for (const HelpSection& s : programHelpSections()) all << s.paragraphs;
    return all;
}

QString programHelpText() { return helpText(programHelpParagraphs()); }

QStringList cardHelpParagraphs() {
    // The title must match exactly; the first matching section wins, and no match gives an empty
    // list.
    for (const HelpSection& s : programHelpSections())
        if (s.title == cardSection) return s.paragraphs;
    return {};
}
