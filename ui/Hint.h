#pragma once

#include <QString>

class QWidget;

// A control's hint serves twice: the part before the first "|" is its tooltip,
// the part after it goes to the status bar. A hint without "|" serves whole for both.
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);

// Gives a control its hint (tooltip included).
void SetHint(QWidget* widget, const QString& hint);
// The hint of a control, or of its nearest parent that has one; empty when none has.
QString HintOf(const QWidget* widget);
