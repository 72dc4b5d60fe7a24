#pragma once
// E-mail drafts: the operator's mail program opens a draft and the operator sends it from there.
#include <QString>

// The draft link for an address as the log of opened commands shows it: wrapped in double quotes,
// texts as typed. The URL opened is made from the parts (TMisc::mailtoUrl), never from this text.
QString LinkEmail(const QString& indirizzo);
QString LinkEmail(const QString& indirizzo, const QString& oggetto, const QString& corpo);

// Opens a draft to the address; subject and body come together or not at all.
void ComponiEmail(const QString& indirizzo);
void ComponiEmail(const QString& indirizzo, const QString& oggetto, const QString& corpo);
