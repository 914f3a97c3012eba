#include "Icons.h"

QString ProgramIconPath(const QString& name) { return QStringLiteral(":/icons/%1.svg").arg(name); }

QIcon ProgramIcon(const QString& name) { return QIcon(ProgramIconPath(name)); }
