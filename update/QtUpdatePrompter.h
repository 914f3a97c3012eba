#pragma once

#include "update/UpdatePrompter.h"

// The prompter of the running program: message boxes over the active window and
// modal to it, the file dialog and the read-me window modal and centred on the screen.
class QtUpdatePrompter : public UpdatePrompter {
public:
    QMessageBox::StandardButton Message(QMessageBox::Icon icon, const QString& caption,
                                        const QString& text,
                                        QMessageBox::StandardButtons buttons) override;
    std::optional<SaveChoice> ChooseSaveFile(const QString& proposedName,
                                             bool confirmOverwrite) override;
    void ShowReadMe(const QString& text, const QFont& font) override;
};
