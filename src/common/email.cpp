#include "common/email.h"

#include "core/routines.h"
#include "platform/shell.h"

namespace {
QString quoted(const QString& link) { return u'"' + link + u'"'; }
QString mailto(const QString& indirizzo) { return QStringLiteral("mailto:") + Trim(indirizzo); }
}  // namespace

QString LinkEmail(const QString& indirizzo) { return quoted(mailto(indirizzo)); }

QString LinkEmail(const QString& indirizzo, const QString& oggetto, const QString& corpo) {
    return quoted(mailto(indirizzo) + QStringLiteral("?subject=") + oggetto + QStringLiteral("&body=") + corpo);
}

void ComponiEmail(const QString& indirizzo) { TMisc::Open(LinkEmail(indirizzo), TMisc::mailtoUrl(indirizzo)); }

// The link text is only what the log shows; the URL is made from the parts themselves.
void ComponiEmail(const QString& indirizzo, const QString& oggetto, const QString& corpo) {
    TMisc::Open(LinkEmail(indirizzo, oggetto, corpo), TMisc::mailtoUrl(indirizzo, oggetto, corpo));
}
