#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;

// The program's messages: caption "Information", the information icon and one OK
// button. Showing waits until the user has closed it; the box blocks only the
// window the user was working in, and stands over it.
std::unique_ptr<QMessageBox> MakeInformationBox(const QString& text);
void ShowInformation(const QString& text);
// The same for something that failed and cost the user work: caption "Warning"
// and the warning icon.
std::unique_ptr<QMessageBox> MakeWarningBox(const QString& text);
void ShowWarning(const QString& text);

// While a hook is set, messages go to it instead of the screen, so that tests can
// read and answer them. Returns the hook it replaces.
using InformationHook = std::function<void(const QString& text)>;
InformationHook SetInformationHook(InformationHook hook);
