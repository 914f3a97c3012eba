#pragma once

#include <QString>
#include <QUrl>

#include "ui/LinkOpener.h"

// The pages of the maker's web site and the two e-mail addresses that the
// Internet and Help menus lead to. The site and the addresses are build settings,
// so a build can point the program somewhere else without touching code.
class TWebLinks {
public:
    TWebLinks();
    TWebLinks(const QString& siteUrl, const QString& suggestEmail, const QString& supportEmail);

    const QUrl UrlApplication;  // the product page
    const QUrl UrlOrlv;         // the sibling product's page
    const QUrl UrlPellmarrow;   // the site's home page
    const QUrl UrlFreeware;     // the library of calculators
    const QUrl UrlSuggest;      // the suggestion box

    const QString UrlEmailSuggest;  // plain addresses; the Help menu shows the support one
    const QString UrlEmailSupport;

    void OpenPage(const QUrl& page) const { Opener.OpenPage(page); }
    void StartEmail(const QString& address) const { Opener.StartEmail(address); }

    TLinkOpener Opener;
};
