// No text, as a signature or as a key, makes other bytes pass for the signed ones.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <sodium.h>

#include "app/update/signature.hpp"
#include "tests/support/portable/signed_sample.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trevale;
    // Also encoded, so that changes reach the file inside the Base64.
    std::string encoded(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(encoded.data(), encoded.size(), data, size, sodium_base64_VARIANT_ORIGINAL);
    encoded.pop_back();

    for (const std::string& text : {std::string(data, data + size), encoded}) {
        verify_signature(test::sample_installer, text, test::sample_public_key);
        if (verify_signature("forged", text, test::sample_public_key)) std::abort();
        if (verify_signature("forged", test::sample_signature, text)) std::abort();
    }
    return 0;
}
