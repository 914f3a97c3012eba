#pragma once

#include <QByteArrayView>
#include <QLibrary>
#include <QString>

#include "update/SignatureCheck.h"

namespace update {

// The Ed25519 signature length, in bytes.
inline constexpr int kSignatureBytes = 64;

// True when `signatureText` reads as the base64 text of a detached 64-byte
// Ed25519 signature, whatever it signs.
bool IsSignatureText(QByteArrayView signatureText);

// The signature check as the program sees it: it loads the check from a module
// beside the program at first use.
class SignatureModule {
public:
    // `path` names the module without its platform prefix and suffix.
    explicit SignatureModule(const QString& path = DefaultPath());

    // Empty when the check can be made, else why not.
    QString LoadError();
    // True when `signatureText`, the base64 text of a detached 64-byte Ed25519
    // signature, signs the whole file for `publicKeyText`, the base64 text of the
    // 32-byte public key. A missing file, a malformed text, a wrong signature and a
    // module that cannot be loaded all give false.
    bool VerifyFile(const QString& path, QByteArrayView signatureText,
                    QByteArrayView publicKeyText);

    // The module in the program's own folder.
    static QString DefaultPath();

private:
    QLibrary FLibrary;
    VerifyDetachedFunction FVerify = nullptr;
};

}  // namespace update
