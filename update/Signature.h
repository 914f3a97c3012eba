#pragma once

#include <QByteArrayView>
#include <QString>

namespace update {

// True when `signatureText` reads as the base64 text of a detached 64-byte
// Ed25519 signature, whatever it signs.
bool IsSignatureText(QByteArrayView signatureText);

// True when `signatureText`, the base64 text of a detached 64-byte Ed25519
// signature, signs the whole file for `publicKeyText`, the base64 text of the
// 32-byte public key. A missing file, a malformed text or a wrong signature
// all give false.
bool VerifyFileSignature(const QString& path, QByteArrayView signatureText,
                         QByteArrayView publicKeyText);

}  // namespace update
