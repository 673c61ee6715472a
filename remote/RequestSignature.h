#pragma once
// The signature of a server request, as the game-services server recomputes it to accept the
// request: the MD5 digest, as 32 lower-case hexadecimal digits, of the values of the fields
// in the culture-aware order of their keys (CultureStringCompare.h), joined without
// separators, followed by the private key. Keys themselves are not part of the digest.
//
//   fields appName=x, version=1, publicKey=P; private key K
//   sorted keys: appName, publicKey, version  ->  MD5("xP1K")
//
// Standard library and OpenSSL only, so the reference server can share it.

#include <string>
#include <string_view>

#include "remote/RequestParameters.h"

namespace tovrin {

class RequestSignature {
  public:
    /// The signature of the fields under the private key, or the empty text when it cannot be
    /// made: an empty private key (a request signed with no secret would prove nothing) or a
    /// failing digest. Callers never send a request whose signature is empty.
    static std::string Compute(const RequestParameters& parameters, std::string_view privateKey);

    /// The text the digest is taken over: the values in sorted key order, then the key.
    /// It contains the private key: never log it.
    static std::string SignedText(const RequestParameters& parameters, std::string_view privateKey);

    /// MD5 of the bytes as 32 lower-case hexadecimal digits; empty when OpenSSL fails.
    static std::string Md5Hex(std::string_view bytes);

    /// Constant-time comparison of two signatures (for the server side).
    static bool Matches(std::string_view expected, std::string_view actual);
};

}  // namespace tovrin
