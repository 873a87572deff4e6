#include "app/update/signature.hpp"

#include <optional>

#include <sodium.h>

namespace trevale {
namespace {

constexpr std::string_view plain_algorithm = "Ed";
constexpr std::string_view prehashed_algorithm = "ED";
constexpr std::string_view trusted_prefix = "trusted comment: ";
constexpr std::size_t algorithm_size = 2;
constexpr std::size_t key_id_size = 8;

// The second line of both kinds of file.
struct KeyedValue {
    std::string algorithm;
    std::string key_id;
    std::string value;  // the key or the signature
};

struct SignatureFile {
    KeyedValue signature;
    std::string trusted_comment;
    std::string global_signature;  // over the signature and the trusted comment
};

const unsigned char* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writable_bytes_of(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> decode_base64(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string decoded(text.size(), '\0');
    std::size_t size = 0;
    if (sodium_base642bin(writable_bytes_of(decoded), decoded.size(), text.data(), text.size(), nullptr,
                          &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    decoded.resize(size);
    return decoded;
}

std::string_view pop_line(std::string_view& text) {
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(line.size() < text.size() ? line.size() + 1 : line.size());
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// Takes the untrusted comment, which means nothing, and the line after it.
std::optional<KeyedValue> pop_keyed_value(std::string_view& text, std::size_t value_size) {
    pop_line(text);
    const auto line = decode_base64(pop_line(text));
    if (!line || line->size() != algorithm_size + key_id_size + value_size) return std::nullopt;
    return KeyedValue{line->substr(0, algorithm_size), line->substr(algorithm_size, key_id_size),
                      line->substr(algorithm_size + key_id_size)};
}

std::optional<KeyedValue> parse_public_key(std::string_view encoded) {
    const auto file = decode_base64(encoded);
    if (!file) return std::nullopt;
    std::string_view text = *file;
    auto key = pop_keyed_value(text, crypto_sign_PUBLICKEYBYTES);
    return key && key->algorithm == plain_algorithm ? key : std::nullopt;
}

std::optional<SignatureFile> parse_signature_file(std::string_view text) {
    auto signature = pop_keyed_value(text, crypto_sign_BYTES);
    const std::string_view comment = pop_line(text);
    auto global = decode_base64(pop_line(text));
    if (!signature || !comment.starts_with(trusted_prefix) || !global ||
        global->size() != crypto_sign_BYTES) {
        return std::nullopt;
    }
    if (signature->algorithm != plain_algorithm && signature->algorithm != prehashed_algorithm)
        return std::nullopt;
    return SignatureFile{std::move(*signature), std::string(comment.substr(trusted_prefix.size())),
                         std::move(*global)};
}

std::string blake2b(std::string_view data) {
    std::string hash(crypto_generichash_BYTES_MAX, '\0');
    crypto_generichash(writable_bytes_of(hash), hash.size(), bytes_of(data), data.size(), nullptr, 0);
    return hash;
}

bool signs(std::string_view signature, std::string_view message, const KeyedValue& key) {
    return crypto_sign_verify_detached(bytes_of(signature), bytes_of(message), message.size(),
                                       bytes_of(key.value)) == 0;
}

}  // namespace

std::expected<void, std::string> verify_signature(std::string_view data, std::string_view signature,
                                                  std::string_view public_key) {
    if (sodium_init() < 0) return std::unexpected("a verificação de assinaturas não pôde ser iniciada");
    const auto key = parse_public_key(public_key);
    if (!key) return std::unexpected("a chave pública de atualização é inválida");
    const auto text = decode_base64(signature);
    if (!text) return std::unexpected("a assinatura não é Base64 válido");
    const auto file = parse_signature_file(*text);
    if (!file) return std::unexpected("a assinatura não está no formato minisign");

    const auto& [algorithm, key_id, value] = file->signature;
    if (key_id != key->key_id) return std::unexpected("a assinatura foi feita com outra chave");
    const bool genuine =
        algorithm == prehashed_algorithm ? signs(value, blake2b(data), *key) : signs(value, data, *key);
    if (!genuine) return std::unexpected("a assinatura não confere com o arquivo baixado");
    if (!signs(file->global_signature, value + file->trusted_comment, *key)) {
        return std::unexpected("o comentário assinado foi alterado");
    }
    return {};
}

}  // namespace trevale
