/*
 * Turns records into file bytes and back, and decides which file an identifier may name. Writing
 * checks the identifier, serializes, seals if asked and writes atomically; reading checks it,
 * loads the bytes and lets DecodeRecord tell the form from the bytes rather than from the
 * settings. Both directions share one StoreSettings, which Init fills and which also caches the
 * derived key. Until Init has run, the defaults below and the environment's password apply.
 */
#include "progress/SaveGameInternal.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "frame/EnvironmentVariables.h"
#include "progress/DateTime.h"
#include "progress/FileHelper.h"
#include "progress/Paths.h"

namespace tovrin {

namespace {

constexpr std::string_view kMagic = "TSG1";
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;
constexpr std::size_t kKeyBytes = 32;
constexpr std::string_view kSalt = "tovrin.savegame.v1";
constexpr std::size_t kMaxIdentifierLength = 200;

using Key = std::array<unsigned char, kKeyBytes>;

struct StoreSettings {
    bool encode = false;
    SaveGameSerializationTechnique technique = SaveGameSerializationTechnique::Json;
    std::optional<std::string> password;                 // unset: the environment's
    // Pairing the key with its password lets DerivedKey notice a changed password, so Init need
    // not clear the cache.
    std::optional<std::pair<std::string, Key>> derived;  // the key of the last password
};

StoreSettings& Settings() {
    return engine::CurrentExtension<StoreSettings>();
}

// The choice rests on whether the optional is set, not on its content: after Init the environment
// is no longer asked.
const std::string& Password() {
    const StoreSettings& settings = Settings();
    return settings.password ? *settings.password
                             : EnvironmentVariables::Current().SaveGamePassword();
}

/// PBKDF2 is slow on purpose: derive once per password.
const Key& DerivedKey() {
    StoreSettings& settings = Settings();
    const std::string& password = Password();
    if (!settings.derived || settings.derived->first != password) {
        Key key{};
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(kSalt.data()),
                          static_cast<int>(kSalt.size()), SaveGameInternal::kKeyIterations,
                          EVP_sha256(), static_cast<int>(key.size()), key.data());
        settings.derived = std::make_pair(password, key);
    }
    // The reference points into settings.derived, so it holds until another password replaces the
    // key.
    return settings.derived->second;
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Joins magic, nonce, cipher text and tag in the order Open cuts them apart. GCM adds no padding,
// so a 100-byte record gives 4 + 12 + 100 + 16 = 132 bytes. On nullopt, WriteRecord stops before
// it touches the file.
std::optional<std::string> Seal(std::string_view plain) {
    std::string sealed(kMagic);
    std::array<unsigned char, kNonceBytes> nonce{};
    // Each call needs a fresh nonce, because reusing one under the same key breaks GCM's secrecy
    // and authentication. It need not be secret, so it is stored in front of the cipher text.
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1)
        return std::nullopt;
    sealed.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());
    CipherContext context(EVP_CIPHER_CTX_new());
    std::vector<unsigned char> cipher(plain.size() + kTagBytes);
    int written = 0;
    int finalWritten = 0;
    // The chain stops at the first failure. The tag is fetched last because it is complete only
    // after EncryptFinal; it lands right behind the cipher text, in the extra kTagBytes of the
    // buffer.
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, DerivedKey().data(),
                           nonce.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), cipher.data(), &written, Bytes(plain),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), cipher.data() + written, &finalWritten) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                            cipher.data() + written + finalWritten) != 1) {
        return std::nullopt;
    }
    sealed.append(reinterpret_cast<const char*>(cipher.data()),
                  static_cast<std::size_t>(written + finalWritten) + kTagBytes);
    return sealed;
}

// Reverses Seal for bytes whose magic DecodeRecord has already matched. Input under 4 + 12 + 16 =
// 32 bytes is turned away first, which keeps the cuts below in range; exactly 32 bytes is a sealed
// empty text.
std::optional<std::string> Open(std::string_view sealed) {
    if (sealed.size() < kMagic.size() + kNonceBytes + kTagBytes)
        return std::nullopt;
    const std::string_view nonce = sealed.substr(kMagic.size(), kNonceBytes);
    std::string_view cipher = sealed.substr(kMagic.size() + kNonceBytes);
    // Taken before the suffix is cut off, and copied because setting the tag needs a non-const
    // pointer.
    std::string tag(cipher.substr(cipher.size() - kTagBytes));
    cipher.remove_suffix(kTagBytes);
    CipherContext context(EVP_CIPHER_CTX_new());
    std::string plain(cipher.size(), '\0');
    int written = 0;
    int finalWritten = 0;
    // The expected tag must be set before DecryptFinal, which compares it. Until that succeeds the
    // decrypted bytes are unverified, so a failure drops them.
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, DerivedKey().data(),
                           Bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &written,
                          Bytes(cipher), static_cast<int>(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes),
                            tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + written,
                            &finalWritten) != 1) {
        return std::nullopt;
    }
    plain.resize(static_cast<std::size_t>(written + finalWritten));
    return plain;
}

// Replaces control characters with '?', so an identifier with a line feed between "a" and "b" is
// logged as "a?b" on one line. Bytes from 0x80 up pass unchanged, which keeps UTF-8 names
// readable.
std::string Printable(std::string_view identifier) {
    std::string text;
    for (char c : identifier) {
        const auto byte = static_cast<unsigned char>(c);
        text.push_back(byte < 0x20 || byte == 0x7F ? '?' : c);
    }
    return text;
}

// True means refused and already logged, so callers just return their failure value. Getting past
// it is what lets them dereference PathOf, which applies the same check.
bool RefuseIfInvalid(std::string_view identifier) {
    if (SaveGameInternal::IsValidIdentifier(identifier))
        return false;
    QoDebug::LogError(SaveGameInternal::TAG,
                      "Refused the save game identifier \"" + Printable(identifier) +
                          "\": it must be a relative path of names inside the store");
    return true;
}

/// The record of a file's bytes, whatever form it was written in; the reason otherwise.
std::optional<engine::JsonRecord> DecodeRecord(std::string_view bytes, std::string& reason) {
    // Declared outside the branch because bytes is made to view it and is still read by the
    // parsers below.
    std::string opened;
    if (bytes.substr(0, kMagic.size()) == kMagic) {
        std::optional<std::string> plain = Open(bytes);
        if (!plain) {
            reason = "it does not decode with the configured password";
            return std::nullopt;
        }
        opened = std::move(*plain);
        bytes = opened;
    }
    if (std::optional<engine::JsonRecord> json = engine::FromJson(bytes))
        return json;
    // The true asks for the whole input to be one CBOR value, so trailing bytes are an error; with
    // exceptions off, an error comes back as a discarded value.
    engine::JsonRecord cbor = engine::JsonRecord::from_cbor(bytes.begin(), bytes.end(), true,
                                                            /*allow_exceptions=*/false);
    if (!cbor.is_discarded())
        return cbor;
    reason = "it is neither JSON nor CBOR";
    return std::nullopt;
}

}  // namespace

void SaveGameInternal::Init(bool encode, std::string_view password,
                            SaveGameSerializationTechnique technique) {
    StoreSettings& settings = Settings();
    settings.encode = encode;
    settings.password = std::string(password);
    if (technique == SaveGameSerializationTechnique::Json ||
        technique == SaveGameSerializationTechnique::Binary) {
        settings.technique = technique;
    } else {
        QoDebug::LogWarning(TAG, "The serialization technique " +
                                     std::to_string(static_cast<int>(technique)) +
                                     " is not available; the serializer stays as it was");
    }
}

bool SaveGameInternal::Encode() {
    return Settings().encode;
}

SaveGameSerializationTechnique SaveGameInternal::Technique() {
    return Settings().technique;
}

std::filesystem::path SaveGameInternal::StoreDirectory() {
    return Paths::RootDirectory() / FOLDER;
}

// Keeps the path that PathOf builds below the store directory. Tests on the whole text come first,
// then a walk over the parts between slashes: "EXPORTED/level_7" yields "EXPORTED" and, from index
// 9, "level_7". "a//b" fails on its empty middle part and "a/../b" on "..", while a name that
// merely contains dots, such as "v1..2", passes.
bool SaveGameInternal::IsValidIdentifier(std::string_view identifier) {
    if (identifier.empty() || identifier.size() > kMaxIdentifierLength)
        return false;
    // With a leading slash, the path operator / would drop the store directory and keep the
    // identifier alone.
    if (identifier.front() == '/' || identifier.back() == '/')
        return false;
    for (char c : identifier) {
        const auto byte = static_cast<unsigned char>(c);
        // On Windows a backslash separates directories and a colon marks a drive or stream; both
        // are refused whatever the platform.
        if (byte < 0x20 || byte == 0x7F || c == '\\' || c == ':')
            return false;
    }
    std::size_t start = 0;
    while (start <= identifier.size()) {
        const std::size_t slash = identifier.find('/', start);
        const std::string_view segment = identifier.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> SaveGameInternal::PathOf(std::string_view identifier) {
    if (!IsValidIdentifier(identifier))
        return std::nullopt;
    // The extension is added to the text, so dots in the identifier survive: "level.1" becomes
    // "level.1.sav".
    return StoreDirectory() / (std::string(identifier) + EXTENSION);
}

bool SaveGameInternal::WriteRecord(std::string_view identifier, const engine::JsonRecord& record) {
    if (RefuseIfInvalid(identifier))
        return false;
    std::string bytes;
    if (Technique() == SaveGameSerializationTechnique::Binary) {
        const std::vector<std::uint8_t> cbor = engine::JsonRecord::to_cbor(record);
        bytes.assign(cbor.begin(), cbor.end());
    } else {
        bytes = engine::ToJson(record);
    }
    // Sealing follows serialization and so covers both forms alike; DecodeRecord undoes the two
    // steps in reverse.
    if (Encode()) {
        std::optional<std::string> sealed = Seal(bytes);
        if (!sealed) {
            QoDebug::LogError(TAG, "Cannot encode the record " + std::string(identifier));
            return false;
        }
        bytes = std::move(*sealed);
    }
    engine::AtomicWriteOptions options;
    options.syncToDisk = FileHelper::SyncToDisk();
    const engine::FileResult written =
        engine::WriteFileAtomically(*PathOf(identifier), bytes, options);
    if (!written) {
        QoDebug::LogError(
            TAG, "Cannot write the record " + std::string(identifier) + ": " + written.error);
    }
    return static_cast<bool>(written);
}

std::optional<engine::JsonRecord> SaveGameInternal::ReadRecord(std::string_view identifier) {
    if (RefuseIfInvalid(identifier))
        return std::nullopt;
    const std::optional<std::string> bytes = engine::ReadFile(*PathOf(identifier));
    // Returns without a log entry or a rename; KeepUnreadable is for bytes that were read but do
    // not decode.
    if (!bytes)
        return std::nullopt;
    std::string reason;
    std::optional<engine::JsonRecord> record = DecodeRecord(*bytes, reason);
    if (!record)
        KeepUnreadable(identifier, reason);
    return record;
}

// Load calls this too, when a record parses but does not convert to the wanted type. The new name
// no longer ends in EXTENSION, so PathOf cannot produce it and later writes leave the kept file
// alone.
void SaveGameInternal::KeepUnreadable(std::string_view identifier, const std::string& reason) {
    const std::optional<std::filesystem::path> path = PathOf(identifier);
    if (!path)
        return;
    std::filesystem::path aside = *path;
    aside += ".unreadable-" + std::to_string(DateTime::UtcNow().Ticks());
    std::error_code error;
    std::filesystem::rename(*path, aside, error);
    QoDebug::LogError(
        TAG,
        "The record " + std::string(identifier) + " does not read (" + reason + "); " +
            (error ? "it could not be moved: " + error.message() : "kept as " + aside.string()));
}

// A refused identifier gives a plain false, without the log entry RefuseIfInvalid would make. A
// directory does not count as a record, and a file system error also reads as false.
bool SaveGameInternal::Exists(std::string_view identifier) {
    const std::optional<std::filesystem::path> path = PathOf(identifier);
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

bool SaveGameInternal::Delete(std::string_view identifier) {
    if (RefuseIfInvalid(identifier))
        return false;
    return static_cast<bool>(engine::RemoveFile(*PathOf(identifier)));
}

}  // namespace tovrin
