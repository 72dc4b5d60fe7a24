#pragma once
// The attachments folder: one folder of the program folder holds the copies of every file attached
// to a record, each under its own bare name.
#include <QString>

QString attachmentsFolder();
// A bare file name: not empty, no folder separator of any system, not "." or "..". Only such names
// are stored with a record or opened, so an attachment never points outside the folder.
bool isAttachmentName(const QString& name);
// A name a record can store exactly as it is: a bare file name of at most 250 characters, all of
// Windows-1252, with no blanks at its ends. A file is copied only under such a name, so the name
// the record keeps always names the copy.
bool isStorableAttachmentName(const QString& name);
// The path of an attachment in the folder; empty for a name that is not a bare file name.
QString attachmentPath(const QString& name);
bool attachmentExists(const QString& name);
// Copies a file into the folder under `name`, creating the folder and replacing a copy of that name
// only once the new one is complete. False when anything fails; an older copy is then intact.
bool copyAttachment(const QString& source, const QString& name);
