// Opens the update wizard against a loopback server that offers a newer
// version, to look at its windows:
//   update_demo            the wizard after its check
//   update_demo readme     the "Read Me" window of the retrieval
//   update_demo progress   the download's progress window, held at 40 %
#include <sodium.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "TestServer.h"
#include "update/QtUpdatePrompter.h"
#include "update/WUpdate.h"
#include "update/WebFileInfo.h"

namespace {

// Says yes to the read-me or the download question and saves into a
// temporary folder; shows every window as the program does.
class DemoPrompter : public QtUpdatePrompter {
public:
    DemoPrompter(QString mode, QString folder)
        : mode_(std::move(mode)), folder_(std::move(folder)) {}

    QMessageBox::StandardButton Message(QMessageBox::Icon icon, const QString& caption,
                                        const QString& text,
                                        QMessageBox::StandardButtons buttons) override {
        if (text.endsWith("ReadMe file?"))
            return mode_ == "readme" ? QMessageBox::Yes : QMessageBox::No;
        if (text.endsWith("Download the update?")) {
            return mode_ == "progress" ? QMessageBox::Yes : QMessageBox::No;
        }
        return QtUpdatePrompter::Message(icon, caption, text, buttons);
    }
    std::optional<SaveChoice> ChooseSaveFile(const QString& proposedName, bool) override {
        return SaveChoice{folder_ + "/" + proposedName, update::SaveFilter::AllFiles};
    }

private:
    QString mode_;
    QString folder_;
};

QByteArray ReadMeText() {
    return "Tarnquist 1.6.15\r\n================\r\n\r\n"
           "What is new in this version:\r\n\r\n"
           "  * The spread grid keeps its centre cross after every click.\r\n"
           "  * The printed chart shows the rate with three decimals.\r\n"
           "  * The update wizard checks the signature of every download.\r\n\r\n"
           "Thank you for using Tarnquist.\r\n";
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTemporaryDir folder;

    TestServer server;
    const QByteArray file(3 * 1024 * 1024 + 12345, 'x');
    server.Serve("/Vornix/Vornix.htm",
                 Reply::InfoPage({{"version", "1.6.15"},
                                  {"date", "March 3, 2001"},
                                  {"url", server.Url("/dl/tarnquist-1.6.15.sh").toUtf8()},
                                  {"readme", server.Url("/readme.txt").toUtf8()}}));
    server.Serve("/readme.txt", Reply::Page(ReadMeText()));
    Reply held = Reply::Page(file);
    held.holdAfter = file.size() * 2 / 5;
    server.Serve("/dl/tarnquist-1.6.15.sh", held);

    TWebFileInfo info;
    info.setHomeURL(server.Url("/Vornix/Vornix.htm"));
    info.setPrompter(std::make_unique<DemoPrompter>(mode, folder.path()));

    auto* wizard = new TfrmUpdate(info);
    if (!mode.isEmpty()) {
        auto* retrieve = wizard->findChild<QPushButton*>(QStringLiteral("btnRetrieveUpdate"));
        auto* poll = new QTimer(wizard);
        QObject::connect(poll, &QTimer::timeout, [poll, retrieve] {
            if (!retrieve->isVisible()) return;
            poll->stop();
            retrieve->click();
        });
        poll->start(100);
    }
    wizard->exec();
    return 0;
}
