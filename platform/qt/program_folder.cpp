/*
 * Resolves paths against the executable's folder, so the working directory does not matter.
 */
#include "platform/qt/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace qf {

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString ProgramPath(const QString& relative) { return QDir(ProgramFolder()).filePath(relative); }

}  // namespace qf
