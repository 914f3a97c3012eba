#include "WebLinks.h"

#include "export/ProductPage.h"
#include "tarnquist_config.h"

namespace {

QUrl SitePage(const QString& siteUrl, const char* path) {
    return QUrl(siteUrl + path);
}

}  // namespace

TWebLinks::TWebLinks()
    : TWebLinks(tarnquist::config::kSiteUrl, tarnquist::config::kSuggestEmail,
                tarnquist::config::kSupportEmail) {}

TWebLinks::TWebLinks(const QString& siteUrl, const QString& suggestEmail,
                     const QString& supportEmail)
    : UrlApplication(SitePage(siteUrl, kProductPagePath)),
      UrlOrlv(SitePage(siteUrl, "/orlv.htm")),
      UrlPellmarrow(SitePage(siteUrl, "/")),
      UrlFreeware(SitePage(siteUrl, "/freeware.htm")),
      UrlSuggest(SitePage(siteUrl, "/suggest.htm")),
      UrlEmailSuggest(suggestEmail),
      UrlEmailSupport(supportEmail) {}
