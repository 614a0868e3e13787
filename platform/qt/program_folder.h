// The program's folder (the folder of its executable), beside which lie Pic/ and
// Sounds/.
#pragma once

#include <QString>

namespace qf {

QString ProgramFolder();
// A '/'-separated path relative to the program folder, made absolute.
QString ProgramPath(const QString& relative);

}  // namespace qf
