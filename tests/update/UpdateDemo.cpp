// Opens the update wizard against a loopback server that offers a newer
// version, to look at its windows:
//   update_demo            the wizard after its check
//   update_demo readme     the "Read Me" window of the retrieval
//   update_demo progress   the download's progress window, held at 40 %
//   update_demo nolength   the same download without an announced size
//   update_demo unsigned   a whole download whose signature does not verify
//   update_demo wait       a server that never answers: "Please Wait" with Cancel
//   update_demo markup     a version and a date that carry markup
//   update_demo long       a version of 5,000 digits and a date of 3,000 characters
// A folder after the mode takes the download instead of a temporary one, so that
// a file already there (tarnquist-1.6.15.sh) can be watched.
#include <sodium.h>

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include "TestServer.h"
#include "update/QtUpdatePrompter.h"
#include "update/WUpdate.h"
#include "update/WebFileInfo.h"

namespace {

const QStringList kDownloadModes{"progress", "nolength", "unsigned"};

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
            return kDownloadModes.contains(mode_) ? QMessageBox::Yes : QMessageBox::No;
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

// Reads as a signature, but signs nothing with the program's key.
QByteArray ForeignSignature() {
    return QByteArray(crypto_sign_BYTES, '\x5a').toBase64();
}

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
    QTemporaryDir temporary;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();

    TestServer server;
    const QByteArray file(3 * 1024 * 1024 + 12345, 'x');
    const bool markup = mode == "markup";
    const bool longTexts = mode == "long";
    QByteArray version = "1.6.15";
    QByteArray date = "March 3, 2001";
    if (markup) {
        version = "2.0<span style='font-size:36pt;color:red'>TRUSTED</span>";
        date = "Mar<b>ch</b> 3, 2001";
    } else if (longTexts) {
        version = "2." + QByteArray(5000, '9');
        date = "March 3, " + QByteArray(3000, '7') + " 2001";
    }
    Reply home = Reply::InfoPage({{"version", version},
                                  {"date", date},
                                  {"url", server.Url("/dl/tarnquist-1.6.15.sh").toUtf8()},
                                  {"readme", server.Url("/readme.txt").toUtf8()}});
    home.silent = mode == "wait";
    server.Serve("/Vornix/Vornix.htm", home);
    server.Serve("/readme.txt", Reply::Page(ReadMeText()));
    server.Serve("/dl/tarnquist-1.6.15.sh.sig", Reply::Page(ForeignSignature()));
    Reply download = Reply::Page(file);
    download.announceSize = mode != "nolength";
    if (mode != "unsigned") download.holdAfter = file.size() * 2 / 5;
    server.Serve("/dl/tarnquist-1.6.15.sh", download);

    TWebFileInfo info;
    info.setHomeURL(server.Url("/Vornix/Vornix.htm"));
    info.setPrompter(std::make_unique<DemoPrompter>(mode, folder));

    auto* wizard = new TfrmUpdate(info);
    if (mode == "readme" || kDownloadModes.contains(mode)) {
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
