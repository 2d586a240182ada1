#include "RequestSigner.h"

#include "Md5.h"

namespace floe {

std::string RequestSigner::SigningText(const std::map<std::string, std::string>& fields, std::string_view key) {
    // std::map orders std::string keys by unsigned byte value, which is the
    // "ascending by character code" order for the ASCII keys in use.
    std::string text;
    bool first = true;
    for (const auto& [name, value] : fields) {
        if (name == SIGNATURE_FIELD) {
            continue;
        }
        if (!first) {
            text.push_back('#');
        }
        text += value;
        first = false;
    }
    text.push_back('#');
    text += key;
    return text;
}

std::string RequestSigner::Signature(const std::map<std::string, std::string>& fields, std::string_view key) {
    return Md5::Hex(SigningText(fields, key));
}

}  // namespace floe
