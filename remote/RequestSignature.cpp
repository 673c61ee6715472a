/*
 * Computes a request signature as the MD5, in hex, of the field values joined in key order and
 * followed by the private key. Compute builds that text, hashes it and wipes it, and Matches
 * compares two signatures. An empty result means that no signature could be made, and Matches
 * refuses an empty expected value.
 */
#include "remote/RequestSignature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Hex.h"
#include "remote/CultureStringCompare.h"

namespace tovrin {
namespace {

// Lets unique_ptr free the context on every return path of Md5Hex.
struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

/// Overwrites a buffer that held secret material before it is released.
void Wipe(std::string& text) {
    if (!text.empty())
        OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

}  // namespace

std::string RequestSignature::SignedText(const RequestParameters& parameters,
                                         std::string_view privateKey) {
    std::vector<const RequestParameters::Entry*> sorted;
    sorted.reserve(parameters.size());
    for (const auto& entry : parameters) sorted.push_back(&entry);
    // Keys that compare as equal keep the order in which the caller added them.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
        return CultureCompare(a->first, b->first) < 0;
    });
    std::string text;
    // Only values are joined, with no names or separators: b=2 and a=1 with the key "k" give
    // "12k".
    for (const auto* entry : sorted) text += entry->second;
    text += privateKey;
    return text;
}

std::string RequestSignature::Compute(const RequestParameters& parameters,
                                      std::string_view privateKey) {
    if (privateKey.empty())
        return {};
    std::string text = SignedText(parameters, privateKey);
    std::string digest = Md5Hex(text);
    // The text ends with the private key, so it is overwritten once hashed.
    Wipe(text);
    return digest;
}

std::string RequestSignature::Md5Hex(std::string_view bytes) {
    std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        return {};
    }
    // MD5 yields 16 bytes, hence 32 hex digits.
    return engine::HexText(std::string_view(reinterpret_cast<const char*>(digest), length));
}

bool RequestSignature::Matches(std::string_view expected, std::string_view actual) {
    // Equal lengths are required because the comparison below reads the same number of bytes from
    // both.
    if (expected.empty() || expected.size() != actual.size())
        return false;
    // CRYPTO_memcmp takes the same time wherever the bytes differ, so timing does not show how
    // much matched.
    return CRYPTO_memcmp(expected.data(), actual.data(), expected.size()) == 0;
}

}  // namespace tovrin
