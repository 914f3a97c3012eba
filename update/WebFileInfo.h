#pragma once

#include <QFont>
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

#include "update/HttpClient.h"
#include "update/InfoPage.h"
#include "update/Signature.h"
#include "update/UpdatePrompter.h"

class TWebDlProgress;

// Time and size limits of the update requests.
struct UpdateLimits {
    std::chrono::milliseconds connect{20000};
    // The information page, the read-me and the signature.
    std::chrono::milliseconds page{60000};
    // Longest silence during the download.
    std::chrono::milliseconds stall{60000};
    qint64 maxPageBytes = 1024 * 1024;
    // For HTTP redirects within a request and for the page's redirect chain alike.
    int maxRedirects = 10;
};

// The update-information component: fetches the maker's information page once
// per run, holds what it read, and carries out the retrieval of a new version:
// download, signature check and start.
class TWebFileInfo : public QObject {
    Q_OBJECT

public:
    enum Option {
        wfioDisplayUI = 0x01,
        wfioDisplayReadMe = 0x02,
        wfioRunUpdate = 0x04,
        wfioExitDuringUpdate = 0x08,
        wfioAlwaysOverwrite = 0x10,
    };
    Q_DECLARE_FLAGS(Options, Option)

    explicit TWebFileInfo(QObject* parent = nullptr);
    ~TWebFileInfo() override;

    // ---- Settings
    QString CurrentVersion() const { return FCurrentVersion; }
    void setCurrentVersion(const QString& version) { FCurrentVersion = version; }
    QString HomeURL() const { return FHomeURL; }
    void setHomeURL(const QString& url) { FHomeURL = url; }
    const update::InfoTags& InfoTags() const { return FInfoTags; }
    void setInfoTags(const update::InfoTags& tags) { FInfoTags = tags; }
    Options options() const { return FOptions; }
    void setOptions(Options options) { FOptions = options; }
    QFont UIFont() const { return FUIFont; }
    void setUIFont(const QFont& font) { FUIFont = font; }
    // The maker's Ed25519 public key, base64 of its 32 bytes.
    void setUpdatePublicKey(const QByteArray& key) { FUpdatePublicKey = key; }
    void setLimits(const UpdateLimits& limits) { FLimits = limits; }
    void setHttpClient(std::unique_ptr<update::HttpClient> client);
    void setSignatureModule(std::unique_ptr<update::SignatureModule> module);
    void setPrompter(std::unique_ptr<UpdatePrompter> prompter);
    UpdatePrompter& Prompter() { return *FPrompter; }
    // How the program ends once the new version runs; it must not run the main
    // window's close handling.
    void setTerminate(std::function<void()> terminate) { FTerminate = std::move(terminate); }
    // How a verified file that is not a program is opened.
    void setOpenDocument(std::function<bool(const QUrl&)> open) { FOpenDocument = std::move(open); }

    // ---- Results of the last fetch
    bool Active() const { return FActive; }
    QString LastError() const { return FLastError; }
    // The user ended the last fetch with Cancel or Escape: nothing to report.
    bool Cancelled() const { return FCancelled; }
    QString ProductVersion() const { return Text(FPage.version); }
    QString ProductDateStr() const { return Text(FPage.date); }
    std::optional<std::chrono::year_month_day> ProductDate() const { return FPage.productDate; }
    QString ProductReadMe() const { return Text(FPage.readMe); }
    QString DownloadURL() const { return Text(FPage.downloadUrl); }
    QString RunParams() const { return Text(FPage.runParams); }
    QString ProductName() const { return Text(FPage.productName); }
    QString ProductAuthor() const { return Text(FPage.author); }
    QString ProductAuthorEMail() const { return Text(FPage.authorEMail); }
    QString FileName() const { return Text(FFileName); }

    // Reads the information page, or keeps the result already held. False with
    // the reason in LastError when it could not be read; throws
    // InfoDateError when the page's date does not read.
    bool FetchInfo();
    // The retrieval: questions, read-me, download, signature check and start.
    // Reports every failure itself.
    void ExecuteUpdate();

private:
    static QString Text(const std::string& text) { return QString::fromStdString(text); }
    update::HttpLimits PageLimits() const;
    update::HttpLimits DownloadLimits() const;
    bool FetchPage(const QString& address);
    update::HttpResult FetchText(const QString& address, const QString& waitText, QByteArray& body);
    update::HttpResult FetchBody(const QString& address, QByteArray& body);
    // Keeps why a transfer failed, and whether the user ended it.
    void NoteFailure(const update::HttpResult& result);
    QMessageBox::StandardButton AskAboutVersion(const QString& question);
    void OfferReadMe();
    bool RetrieveVerified(const QString& path);
    // How a download ended: saved with its signature verified, failed, not even
    // fetched because its signature is missing or does not read, or fetched
    // whole but not signed by the maker.
    enum class Downloaded { Verified, Failed, Unverifiable, Unsigned };
    Downloaded Download(const QString& path);
    Downloaded SaveVerified(const QString& path, const QByteArray& signature,
                            TWebDlProgress* progress);
    bool StartDownloaded(const QString& path);

    QString FCurrentVersion;
    QString FHomeURL;
    update::InfoTags FInfoTags;
    Options FOptions;
    QFont FUIFont;
    QByteArray FUpdatePublicKey;
    UpdateLimits FLimits;
    std::unique_ptr<update::HttpClient> FHttpClient;
    std::unique_ptr<update::SignatureModule> FSignatureModule;
    std::unique_ptr<UpdatePrompter> FPrompter;
    std::function<void()> FTerminate;
    std::function<bool(const QUrl&)> FOpenDocument;

    bool FActive = false;
    QString FLastError;
    bool FCancelled = false;
    update::InfoPage FPage;
    std::string FFileName;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TWebFileInfo::Options)
