#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The program's own pictures, compiled in as pixel files under ":/icons/<name>/", one
// file for each size a window shows the picture at (and twice that size).
QIcon ProgramIcon(const QString& name);

// The picture as the build drew it at exactly this size in device pixels; a null image
// when it was not drawn at that size.
QImage DrawnPicture(const QString& name, const QSize& size);

// A file of premultiplied 32-bit ARGB pixels, row after row, of the given size; a null
// image when the file does not hold that many.
QImage ReadPixels(const QString& path, const QSize& size);
