#include "update/WebFileInfo.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <optional>

#include "Fonts.h"
#include "export/SaveFile.h"
#include "tarnquist_config.h"
#include "update/HttpClientModule.h"
#include "update/ModalTransfer.h"
#include "update/QtUpdatePrompter.h"
#include "update/ShownText.h"
#include "update/Signature.h"
#include "update/WaitWindow.h"
#include "update/WebDlProgress.h"
#include "widgets/ErrorHook.h"

namespace config = tarnquist::config;

namespace {

const QString kProgramTitle = QString::fromUtf8(config::kProgramName);
const QString kMakerName = QString::fromUtf8(config::kMakerName);

// A file the system can run by itself: a native program or a script.
bool IsProgramFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray start = file.read(4);
    return start == QByteArrayLiteral(
                        "\x7f"
                        "ELF") ||
           start.startsWith("#!");
}

// The second line of a failure message.
QString ErrorLine(const QString& lastError) {
    return lastError.isEmpty()
               ? TWebFileInfo::tr("Error unknown.")
               : TWebFileInfo::tr("Error: \"%1.\"").arg(update::Shortened(lastError));
}

}  // namespace

TWebFileInfo::TWebFileInfo(QObject* parent)
    : QObject(parent),
      FCurrentVersion(QString::fromUtf8(config::kVersion)),
      FHomeURL(QString::fromUtf8(config::kSiteUrl) + QStringLiteral("/Vornix/Vornix.htm")),
      FOptions(wfioDisplayUI | wfioDisplayReadMe | wfioRunUpdate | wfioExitDuringUpdate),
      FUIFont(ArialFont(11)),
      FUpdatePublicKey(config::kUpdatePublicKey),
      FHttpClient(std::make_unique<update::HttpClientModule>()),
      FSignatureModule(std::make_unique<update::SignatureModule>()),
      FPrompter(std::make_unique<QtUpdatePrompter>()),
      FTerminate([] { QCoreApplication::exit(0); }),
      FOpenDocument([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

TWebFileInfo::~TWebFileInfo() = default;

void TWebFileInfo::setHttpClient(std::unique_ptr<update::HttpClient> client) {
    FHttpClient = std::move(client);
}

void TWebFileInfo::setSignatureModule(std::unique_ptr<update::SignatureModule> module) {
    FSignatureModule = std::move(module);
}

void TWebFileInfo::setPrompter(std::unique_ptr<UpdatePrompter> prompter) {
    FPrompter = std::move(prompter);
}

update::HttpLimits TWebFileInfo::PageLimits() const {
    return {FLimits.connect, FLimits.page, std::chrono::milliseconds(0), FLimits.maxPageBytes,
            FLimits.maxRedirects};
}

update::HttpLimits TWebFileInfo::DownloadLimits() const {
    return {FLimits.connect, std::chrono::milliseconds(0), FLimits.stall, 0, FLimits.maxRedirects};
}

bool TWebFileInfo::FetchInfo() {
    if (FActive) return true;
    QString address = FHomeURL;
    for (int redirects = 0; FetchPage(address); ++redirects) {
        if (FPage.redirect.empty()) {
            FActive = true;
            return true;
        }
        if (redirects == FLimits.maxRedirects) {
            FPage = {};
            FFileName.clear();
            FLastError =
                tr("more than %1 redirects between information pages").arg(FLimits.maxRedirects);
            return false;
        }
        address = Text(FPage.redirect);
    }
    return false;
}

bool TWebFileInfo::FetchPage(const QString& address) {
    FLastError.clear();
    FCancelled = false;
    QByteArray body;
    const update::HttpResult result = FetchText(address, tr("Checking For Update..."), body);
    FPage = {};
    FFileName.clear();
    if (!result.Succeeded()) {
        NoteFailure(result);
        if (!Cancelled()) {
            FPrompter->Message(QMessageBox::NoIcon, kProgramTitle, QString::number(result.status));
        }
        return false;
    }
    FPage = update::ReadInfoPage(body.toStdString(), FInfoTags);
    FFileName = update::FileNameFromUrl(FPage.downloadUrl);
    return true;
}

update::HttpResult TWebFileInfo::FetchText(const QString& address, const QString& waitText,
                                           QByteArray& body) {
    std::unique_ptr<TWaitWindow> wait;
    if (FOptions.testFlag(wfioDisplayUI)) {
        wait = std::make_unique<TWaitWindow>(waitText, FUIFont);
        connect(wait.get(), &TWaitWindow::CancelRequested, this,
                widgets::Guarded([this] { FHttpClient->Abort(); }));
        wait->show();
    }
    return FetchBody(address, body);
}

// One request whose whole answer, within the page limits, is kept in `body`.
void TWebFileInfo::NoteFailure(const update::HttpResult& result) {
    FLastError = result.reason;
    FCancelled = result.aborted;
}

update::HttpResult TWebFileInfo::FetchBody(const QString& address, QByteArray& body) {
    update::ModalTransfer transfer(*FHttpClient, [&body](QByteArrayView data, qint64, qint64) {
        body.append(data);
        return QString();
    });
    return transfer.Run(address, PageLimits());
}

QMessageBox::StandardButton TWebFileInfo::AskAboutVersion(const QString& question) {
    return FPrompter->Message(
        QMessageBox::Question, tr("Update Available"),
        tr("Current version is %1.\nVersion %2 is available.\n%3")
            .arg(FCurrentVersion, update::Shortened(ProductVersion()), question),
        QMessageBox::Yes | QMessageBox::No);
}

void TWebFileInfo::ExecuteUpdate() {
    if (!FetchInfo()) {
        if (Cancelled()) return;
        FPrompter->Message(QMessageBox::Warning, tr("Connection Error"),
                           tr("Could not retrieve version information from the Internet.\n%1")
                               .arg(ErrorLine(FLastError)));
        return;
    }
    if (!update::IsNewerVersion(FCurrentVersion.toStdString(), FPage.version)) {
        FPrompter->Message(QMessageBox::Information, tr("No Update Found"),
                           tr("There is no update available."));
        return;
    }
    if (FOptions.testFlag(wfioDisplayReadMe) && !FPage.readMe.empty()) OfferReadMe();
    if (AskAboutVersion(tr("Download the update?")) != QMessageBox::Yes) return;

    const auto choice = FPrompter->ChooseSaveFile(Text(update::SafeFileName(FFileName)),
                                                  !FOptions.testFlag(wfioAlwaysOverwrite));
    if (!choice) return;
    const QString path =
        Text(update::WithDefaultExtension(choice->path.toStdString(), choice->filter));

    if (!RetrieveVerified(path)) return;
    if (!FOptions.testFlag(wfioRunUpdate)) return;
    if (FPrompter->Message(
            QMessageBox::Question, tr("Install Update"),
            tr("Do you want to install the update now?\nThis will close %1.").arg(kProgramTitle),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    if (!StartDownloaded(path)) {
        FPrompter->Message(QMessageBox::Warning, tr("Error"), tr("Can not start program."));
        return;
    }
    if (FOptions.testFlag(wfioExitDuringUpdate)) FTerminate();
}

void TWebFileInfo::OfferReadMe() {
    if (AskAboutVersion(tr("Would you like to view the ReadMe file?")) != QMessageBox::Yes) {
        return;
    }
    QByteArray text;
    const update::HttpResult result = FetchText(ProductReadMe(), tr("Retrieving ReadMe..."), text);
    if (result.Succeeded()) FPrompter->ShowReadMe(QString::fromUtf8(text), FUIFont);
}

// Saves the download in `path` only when it carries the maker's signature.
// Reports every failure itself.
bool TWebFileInfo::RetrieveVerified(const QString& path) {
    switch (Download(path)) {
        case Downloaded::Unverifiable:
            FPrompter->Message(QMessageBox::Warning, tr("Download Error"),
                               tr("The update cannot be verified, so it was not downloaded.\n%1")
                                   .arg(ErrorLine(FLastError)));
            return false;
        case Downloaded::Failed:
            FPrompter->Message(
                QMessageBox::Warning, tr("Download Error"),
                tr("Error occurred while downloading update.\n%1").arg(ErrorLine(FLastError)));
            return false;
        case Downloaded::Unsigned:
            FPrompter->Message(
                QMessageBox::Warning, tr("Download Error"),
                tr("The downloaded file is not signed by %1; it has been deleted and was not "
                   "started.")
                    .arg(kMakerName));
            return false;
        case Downloaded::Verified:
            break;
    }
    return true;
}

// Fetches the detached signature first: without one that reads, the update can
// never be started, so the file is not even fetched.
TWebFileInfo::Downloaded TWebFileInfo::Download(const QString& path) {
    FLastError.clear();
    FCancelled = false;
    std::unique_ptr<TWebDlProgress> progress;
    if (FOptions.testFlag(wfioDisplayUI)) {
        progress = std::make_unique<TWebDlProgress>(FUIFont);
        connect(progress.get(), &TWebDlProgress::CancelRequested, this,
                widgets::Guarded([this] { FHttpClient->Abort(); }));
        progress->show();
    }

    QByteArray signature;
    const update::HttpResult signatureResult = FetchBody(DownloadURL() + ".sig", signature);
    if (!signatureResult.Succeeded()) {
        if (signatureResult.aborted) {
            NoteFailure(signatureResult);
            return Downloaded::Failed;
        }
        FLastError = tr("the signature could not be retrieved: %1").arg(signatureResult.reason);
        return Downloaded::Unverifiable;
    }
    if (!update::IsSignatureText(signature)) {
        FLastError = tr("the signature is not readable");
        return Downloaded::Unverifiable;
    }
    if (const QString moduleError = FSignatureModule->LoadError(); !moduleError.isEmpty()) {
        FLastError = moduleError;
        return Downloaded::Unverifiable;
    }
    return SaveVerified(path, signature, progress.get());
}

// The file is written beside its final name and takes that name only once it
// arrived whole and its signature holds, so a failed, cancelled or unsigned
// download leaves no file of its own behind, and a file it would have replaced
// stays as it was.
TWebFileInfo::Downloaded TWebFileInfo::SaveVerified(const QString& path,
                                                    const QByteArray& signature,
                                                    TWebDlProgress* progress) {
    std::optional<exporting::PendingFile> file;
    try {
        file.emplace(path);
    } catch (const exporting::SaveError& error) {
        FLastError = error.Reason();
        return Downloaded::Failed;
    }
    update::ModalTransfer download(
        *FHttpClient, [&file, progress](QByteArrayView data, qint64 received, qint64 total) {
            try {
                file->Write(data);
            } catch (const exporting::SaveError& error) {
                return tr("can't write the file: %1").arg(error.Reason());
            }
            if (progress) progress->ShowProgress(received, total);
            return QString();
        });
    const update::HttpResult result = download.Run(DownloadURL(), DownloadLimits());
    if (!result.Succeeded()) {
        NoteFailure(result);
        return Downloaded::Failed;
    }
    if (!FSignatureModule->VerifyFile(file->WrittenPath(), signature, FUpdatePublicKey))
        return Downloaded::Unsigned;
    try {
        file->Commit();
    } catch (const exporting::SaveError& error) {
        FLastError = tr("can't write the file: %1").arg(error.Reason());
        return Downloaded::Failed;
    }
    return Downloaded::Verified;
}

// A verified file is started: a program directly, with the page's parameters
// as its arguments and no shell between; any other file with the desktop's
// application for it.
bool TWebFileInfo::StartDownloaded(const QString& path) {
    if (!IsProgramFile(path)) return FOpenDocument(QUrl::fromLocalFile(path));
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    return QProcess::startDetached(path, QProcess::splitCommand(RunParams()));
}
