#pragma once

// The Ed25519 check itself, in a module of its own beside the program (see
// SignatureModule in Signature.h): linking libsodium would load it at every start,
// while most runs never verify an update. Only this function is exported.
namespace update {

// True when `signature` (64 bytes) signs the `size` bytes at `message` for
// `publicKey` (32 bytes).
using VerifyDetachedFunction = bool (*)(const unsigned char* signature,
                                        const unsigned char* message, unsigned long long size,
                                        const unsigned char* publicKey);
inline constexpr char kVerifyDetachedFunction[] = "tarnquist_verify_detached";

}  // namespace update
