/*
 * Turns text into the Base64 form of its AES ciphertext and back, with OpenSSL doing the cipher
 * and Base64 work. Encryption runs RunCipher, then Base64Encode; decryption checks the characters,
 * decodes them, checks for whole blocks and only then runs RunCipher. The WithKey and Try methods
 * report failure through Result, the Try methods taking the configured key. Encrypt and Decrypt
 * log a failure and return their input unchanged, so a caller that must tell the two apart needs
 * the Try methods.
 */
#include "progress/AES.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

#include "frame/EnvironmentVariables.h"
#include "frame/QoDebug.h"

namespace tovrin {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr int kBlockBytes = 16;

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

std::string Base64Encode(const unsigned char* bytes, std::size_t size) {
    // Each started group of 3 bytes gives 4 characters: 16 bytes give 4 * ((16 + 2) / 3) = 24.
    // EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
    std::string text(4 * ((size + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes,
                                        static_cast<int>(size));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

/// Decodes text that IsBase64String accepted.
std::vector<unsigned char> Base64Decode(std::string_view text) {
    // Sized with the padding counted in: 24 characters give 18 bytes, of which 16 remain when the
    // text ends in two '='.
    std::vector<unsigned char> bytes(3 * (text.size() / 4));
    if (text.empty())
        return bytes;
    const int decoded =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    // EVP_DecodeBlock counts the padding characters as zero bytes.
    std::size_t size = decoded < 0 ? 0 : static_cast<std::size_t>(decoded);
    if (text.back() == '=')
        --size;
    if (text.size() >= 2 && text[text.size() - 2] == '=')
        --size;
    bytes.resize(size);
    return bytes;
}

/// AES-256-ECB with PKCS#7 padding; nullopt (with the reason) on failure.
std::optional<std::vector<unsigned char>> RunCipher(const unsigned char* input, std::size_t size,
                                                    std::string_view key, bool encrypt,
                                                    std::string& error) {
    // OpenSSL gets only a pointer to the key and reads 32 bytes from it, so a shorter key must be
    // stopped here.
    if (key.size() != kKeyBytes) {
        error = "Specified key is not a valid size for this algorithm.";
        return std::nullopt;
    }
    CipherContext context(EVP_CIPHER_CTX_new());
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, keyBytes, nullptr,
                                      encrypt ? 1 : 0) != 1) {
        error = "The cipher could not be set up.";
        return std::nullopt;
    }
    // PKCS#7 adds a whole block when the input already ends on a block boundary: 16 bytes become
    // 32, and an empty input becomes 16.
    std::vector<unsigned char> output(size + kBlockBytes);
    int written = 0;
    int finalWritten = 0;
    // The final call continues where the update stopped, hence the offset. When deciphering it
    // checks and strips the padding, so a wrong key usually shows up here.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(size)) !=
            1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        error = encrypt ? "The text could not be enciphered."
                        : "Padding is invalid and cannot be removed.";
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

std::string ConfiguredKey() {
    return EnvironmentVariables::Current().SaveDataAesKey();
}

}  // namespace

bool AES::IsBase64String(std::string_view str) {
    if (str.size() % 4 != 0)
        return false;
    std::size_t padding = 0;
    // Counts at most two '=' as padding; one further in fails the character test below, so "ABC="
    // and "AB==" pass but "A===" does not. A text that is not empty has at least 4 characters by
    // now, which keeps the index in range.
    if (!str.empty() && str.back() == '=')
        padding = str[str.size() - 2] == '=' ? 2 : 1;
    for (std::size_t i = 0; i < str.size() - padding; ++i) {
        if (!IsBase64Character(str[i]))
            return false;
    }
    return true;
}

AES::Result AES::EncryptWithKey(std::string_view plain, std::string_view key) {
    Result result;
    const auto cipher = RunCipher(reinterpret_cast<const unsigned char*>(plain.data()),
                                  plain.size(), key, true, result.error);
    if (cipher)
        result.text = Base64Encode(cipher->data(), cipher->size());
    return result;
}

AES::Result AES::DecryptWithKey(std::string_view cipherText, std::string_view key) {
    Result result;
    if (!IsBase64String(cipherText)) {
        result.error =
            "The input is not a valid Base-64 string as it contains a non-base 64 character, "
            "more than two padding characters, or an illegal character among the padding "
            "characters.";
        return result;
    }
    const std::vector<unsigned char> bytes = Base64Decode(cipherText);
    // Empty text passes the Base64 check and has to be refused here; even an empty plain text
    // enciphers to one full block.
    if (bytes.empty() || bytes.size() % kBlockBytes != 0) {
        result.error = "The input data is not a complete block.";
        return result;
    }
    const auto plain = RunCipher(bytes.data(), bytes.size(), key, false, result.error);
    if (plain)
        result.text = std::string(plain->begin(), plain->end());
    return result;
}

AES::Result AES::TryEncrypt(std::string_view plain) {
    return EncryptWithKey(plain, ConfiguredKey());
}

AES::Result AES::TryDecrypt(std::string_view cipherText) {
    return DecryptWithKey(cipherText, ConfiguredKey());
}

std::string AES::Encrypt(const std::string& str) {
    // EncryptWithKey would make a padding block of an empty text; here it stays empty, and Decrypt
    // hands it back empty too, after logging an error.
    if (str.empty())
        return str;
    Result result = TryEncrypt(str);
    if (result.text)
        return std::move(*result.text);
    QoDebug::LogError(TAG, "Encrypt str: " + str + ", Exception: " + result.error);
    return str;
}

std::string AES::Decrypt(const std::string& str) {
    if (str.empty()) {
        QoDebug::LogError(TAG, "Decrypt Error: str is NullOrEmpty");
        return str;
    }
    Result result = TryDecrypt(str);
    if (result.text)
        return std::move(*result.text);
    QoDebug::LogError(TAG, "Decrypt str: " + str + ", Exception: " + result.error);
    return str;
}

}  // namespace tovrin
