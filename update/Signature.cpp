#include "update/Signature.h"

#include <QByteArray>
#include <QFile>
#include <optional>

#include "widgets/ProgramModule.h"

namespace update {

namespace {

constexpr int kPublicKeyBytes = 32;

std::optional<QByteArray> DecodeBase64(QByteArrayView text, qsizetype expectedSize) {
    const auto decoded = QByteArray::fromBase64Encoding(text.toByteArray().trimmed(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != expectedSize) return std::nullopt;
    return decoded.decoded;
}

const unsigned char* Bytes(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

}  // namespace

bool IsSignatureText(QByteArrayView signatureText) {
    return DecodeBase64(signatureText, kSignatureBytes).has_value();
}

SignatureModule::SignatureModule(const QString& path) : FLibrary(path) {}

QString SignatureModule::DefaultPath() {
    return widgets::ProgramModulePath(QStringLiteral("tarnquist_signature"));
}

QString SignatureModule::LoadError() {
    if (FVerify == nullptr)
        FVerify =
            reinterpret_cast<VerifyDetachedFunction>(FLibrary.resolve(kVerifyDetachedFunction));
    if (FVerify != nullptr) return {};
    return widgets::ModuleLoadError(
        FLibrary, QCoreApplication::translate("ProgramModule", "signature check"));
}

bool SignatureModule::VerifyFile(const QString& path, QByteArrayView signatureText,
                                 QByteArrayView publicKeyText) {
    if (!LoadError().isEmpty()) return false;
    const auto signature = DecodeBase64(signatureText, kSignatureBytes);
    const auto publicKey = DecodeBase64(publicKeyText, kPublicKeyBytes);
    if (!signature || !publicKey) return false;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    const uchar* bytes = size > 0 ? file.map(0, size) : nullptr;
    if (size > 0 && bytes == nullptr) return false;
    return FVerify(Bytes(*signature), bytes, static_cast<unsigned long long>(size),
                   Bytes(*publicKey));
}

}  // namespace update
