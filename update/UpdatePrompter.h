#pragma once

#include <QMessageBox>
#include <QString>
#include <optional>

#include "update/InfoPage.h"

class QFont;

// Every question, message and dialog of the update check goes through this,
// so that another front end (or a test) can answer them.
class UpdatePrompter {
public:
    struct SaveChoice {
        QString path;
        update::SaveFilter filter = update::SaveFilter::Application;
    };

    virtual ~UpdatePrompter() = default;

    // A message box; returns the button that closed it (NoButton when none did).
    virtual QMessageBox::StandardButton Message(
        QMessageBox::Icon icon, const QString& caption, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok) = 0;

    // The save dialog proposing `proposedName`; nothing when it is cancelled.
    virtual std::optional<SaveChoice> ChooseSaveFile(const QString& proposedName,
                                                     bool confirmOverwrite) = 0;

    // The "Read Me" window, until the user closes it.
    virtual void ShowReadMe(const QString& text, const QFont& font) = 0;
};
