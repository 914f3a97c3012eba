#include "update/Signature.h"

#include <sodium.h>

#include <QByteArray>
#include <QFile>
#include <optional>

namespace update {

namespace {

std::optional<QByteArray> DecodeBase64(QByteArrayView text, qsizetype expectedSize) {
    const auto decoded = QByteArray::fromBase64Encoding(text.toByteArray().trimmed(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != expectedSize) return std::nullopt;
    return decoded.decoded;
}

}  // namespace

bool IsSignatureText(QByteArrayView signatureText) {
    return DecodeBase64(signatureText, crypto_sign_BYTES).has_value();
}

bool VerifyFileSignature(const QString& path, QByteArrayView signatureText,
                         QByteArrayView publicKeyText) {
    if (sodium_init() < 0) return false;
    const auto signature = DecodeBase64(signatureText, crypto_sign_BYTES);
    const auto publicKey = DecodeBase64(publicKeyText, crypto_sign_PUBLICKEYBYTES);
    if (!signature || !publicKey) return false;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    const uchar* bytes = size > 0 ? file.map(0, size) : nullptr;
    if (size > 0 && bytes == nullptr) return false;
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char*>(signature->constData()), bytes,
               static_cast<unsigned long long>(size),
               reinterpret_cast<const unsigned char*>(publicKey->constData())) == 0;
}

}  // namespace update
