#pragma once

#include <QSize>

class QPainter;

// The start-up window's picture: its frame, the program's name, version, copyright
// and site. The build draws it ahead (see RenderIcon.cpp), so that start-up only
// copies pixels; the window draws it itself only for a device pixel ratio the build
// did not cover.
inline constexpr QSize kSplashSize(256, 126);

// Draws the picture at (0, 0) in kSplashSize's logical units.
void DrawSplashPicture(QPainter& painter);
