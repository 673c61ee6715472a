#pragma once
// AES: the text cipher of the save document and of the framework's cached files.
// AES-256 in ECB mode with PKCS#7 padding over the UTF-8 bytes of the text, the cipher text
// written in Base64. The key is the 32 bytes of the environment's saveDataAesKey setting
// (EnvironmentVariables); a key of another length fails every call. The key is never logged.

#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

class AES {
  public:
    static constexpr const char* TAG = "Encryption";

    /// Base64 of the cipher text; the empty text unchanged. On failure logs
    /// "Encrypt str: <text>, Exception: <reason>" and returns the text unchanged.
    static std::string Encrypt(const std::string& str);

    /// The plain text; the empty text logs "Decrypt Error: str is NullOrEmpty" and is
    /// returned. On failure logs "Decrypt str: <text>, Exception: <reason>" and returns the
    /// input unchanged, so callers cannot tell a failure from a text that was never
    /// enciphered: use TryDecrypt when that matters.
    static std::string Decrypt(const std::string& str);

    /// By "^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$".
    static bool IsBase64String(std::string_view str);

    /// Outcome of a cipher call without logging; `error` is the reason of a failure.
    struct Result {
        std::optional<std::string> text;
        std::string error;
    };
    /// With an explicit key (32 bytes).
    static Result EncryptWithKey(std::string_view plain, std::string_view key);
    static Result DecryptWithKey(std::string_view cipherText, std::string_view key);
    /// With the configured key.
    static Result TryEncrypt(std::string_view plain);
    static Result TryDecrypt(std::string_view cipherText);
};

}  // namespace tovrin
