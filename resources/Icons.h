#pragma once

#include <QIcon>
#include <QString>

// The program's own pictures, compiled in as pixel files under ":/icons/<name>/", one
// file for each size a window shows the picture at (and twice that size).
QIcon ProgramIcon(const QString& name);
