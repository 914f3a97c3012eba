#pragma once

#include <QIcon>
#include <QString>

// The program's own pictures, compiled in under ":/icons/<name>.svg".
QIcon ProgramIcon(const QString& name);
QString ProgramIconPath(const QString& name);
