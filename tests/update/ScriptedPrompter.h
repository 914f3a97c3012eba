#pragma once

#include <QFont>
#include <deque>
#include <vector>

#include "update/UpdatePrompter.h"

// Answers the update check's questions from a script and keeps everything it was shown.
class ScriptedPrompter : public UpdatePrompter {
public:
    struct Shown {
        QMessageBox::Icon icon;
        QString caption;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    // Answers to Yes/No questions, in order; a question beyond them is answered No.
    std::deque<QMessageBox::StandardButton> answers;
    // The save dialog's answer; nothing means it is cancelled.
    std::optional<SaveChoice> saveChoice;

    std::vector<Shown> messages;
    std::vector<QString> proposedNames;
    std::vector<QString> readMes;

    QMessageBox::StandardButton Message(QMessageBox::Icon icon, const QString& caption,
                                        const QString& text,
                                        QMessageBox::StandardButtons buttons) override;
    std::optional<SaveChoice> ChooseSaveFile(const QString& proposedName,
                                             bool confirmOverwrite) override;
    void ShowReadMe(const QString& text, const QFont& font) override;

    // The text of every message, in order.
    std::vector<QString> Texts() const;
};
