/*
 * Records each prompt of the update check and answers its questions from values the test sets
 * beforehand.
 */
#include "ScriptedPrompter.h"

#include "ModalWatcher.h"

QMessageBox::StandardButton ScriptedPrompter::Message(QMessageBox::Icon icon,
                                                      const QString& caption, const QString& text,
                                                      QMessageBox::StandardButtons buttons) {
    messages.push_back({icon, caption, text, buttons});
    return TakeAnswer(answers, buttons);
}

std::optional<UpdatePrompter::SaveChoice> ScriptedPrompter::ChooseSaveFile(
    const QString& proposedName, bool) {
    proposedNames.push_back(proposedName);
    // The choice is returned but not used up, so a second save dialog gets the same answer; the
    // overwrite flag is ignored.
    return saveChoice;
}

void ScriptedPrompter::ShowReadMe(const QString& text, const QFont&) {
    readMes.push_back(text);
}

std::vector<QString> ScriptedPrompter::Texts() const {
    std::vector<QString> texts;
    for (const Shown& shown : messages) texts.push_back(shown.text);
    return texts;
}
