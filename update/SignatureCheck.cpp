#include "update/SignatureCheck.h"

#include <sodium.h>

#include <type_traits>

extern "C" __attribute__((visibility("default"))) bool tarnquist_verify_detached(
    const unsigned char* signature, const unsigned char* message, unsigned long long size,
    const unsigned char* publicKey) {
    return sodium_init() >= 0 &&
           crypto_sign_verify_detached(signature, message, size, publicKey) == 0;
}

static_assert(std::is_same_v<decltype(&tarnquist_verify_detached), update::VerifyDetachedFunction>);
