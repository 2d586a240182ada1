/*
 * Saves a copy of a card picture under a time-stamped name and, for a target with a web page,
 * opens that page with the text in its address. Post takes the pictures folder, lets SaveCopy
 * write the file, then hands what WebAddress builds to the browser. The copy comes first, so an
 * error from opening the page still leaves the saved picture on disk. No state is kept between
 * calls, and a failed step returns its Error at once.
 */
#include "DesktopSharing.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <fstream>
#include <system_error>

#include "common/FormCodec.h"
#include "engine/device/Device.h"
#include "engine/device/UserDirs.h"

namespace floe {
namespace {

// Bounds the search through names with the same stamp: the plain one, then "-2" up to "-1000".
constexpr int MAX_NAME_TRIES = 1000;

// Where each web target takes a text; the encoded text follows the address.
const char* WebPage(ShareType target) {
    // Each address must end exactly where the text belongs, because WebAddress only appends to it.
    // The null default marks a target without a page.
    switch (target) {
        case ShareType::Twitter: return "https://twitter.com/intent/tweet?text=";
        case ShareType::Facebook:
            return "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fgleamtide.com%2Ffloe&quote=";
        case ShareType::Tumblr: return "https://www.tumblr.com/widgets/share/tool?posttype=text&content=";
        case ShareType::WhatsApp: return "https://wa.me/?text=";
        case ShareType::Line: return "https://line.me/R/share?text=";
        default: return nullptr;
    }
}

// Local time to the second, such as "20240305-140709". strftime returns the length without the
// terminator, so the string holds just those 15 characters.
std::string Stamp() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local));
}

}  // namespace

std::optional<std::string> DesktopSharing::WebAddress(ShareType target, std::string_view text) {
    const char* page = WebPage(target);
    if (!page) return std::nullopt;
    return std::string(page) + FormCodec::Encode(text);
}

Result<std::filesystem::path> DesktopSharing::SaveCopy(const std::filesystem::path& card,
                                                       const std::filesystem::path& folder) {
    // The card is read before the folder is made, so a missing card leaves no new folder behind.
    std::ifstream in(card, std::ios::binary);
    if (!in) return Error{"no card picture at " + card.string()};
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return Error{"cannot make " + folder.string() + ": " + ec.message()};
    const std::string base = "floe-" + Stamp();
    for (int n = 1; n <= MAX_NAME_TRIES; ++n) {
        std::filesystem::path path = folder / (base + (n == 1 ? "" : "-" + std::to_string(n)) + ".png");
        // O_EXCL: a file of that name, even one made a moment ago, is never written over.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            // Only a taken name moves on to the next suffix; another failure ends the search.
            if (errno == EEXIST) continue;
            return Error{"cannot write " + path.string() + ": " + std::generic_category().message(errno)};
        }
        size_t written = 0;
        // write may accept fewer bytes than it was given, so each pass continues from the count
        // already written.
        while (written < bytes.size()) {
            ssize_t w = ::write(fd, bytes.data() + written, bytes.size() - written);
            if (w <= 0) break;
            written += size_t(w);
        }
        // Closing comes before the length check so that a short write releases the descriptor too;
        // close itself can report a late write error.
        bool closed = ::close(fd) == 0;
        if (written != bytes.size() || !closed) return Error{"cannot write " + path.string()};
        return path;
    }
    return Error{"no free file name for " + base + " in " + folder.string()};
}

Result<std::filesystem::path> DesktopSharing::Post(const std::filesystem::path& card, ShareType target,
                                                   std::string_view text) {
    auto pictures = UserDirs::PicturesFolder();
    if (!pictures) return Error{pictures.ErrorMessage()};
    auto saved = SaveCopy(card, *pictures / FOLDER);
    if (!saved) return saved;
    if (auto address = WebAddress(target, text)) {
        Status opened = Device::OpenUrl(*address);
        if (!opened) return Error{"cannot open " + std::string(ShareTypeName(target)) + ": " + opened.ErrorMessage()};
    }
    return saved;
}

}  // namespace floe
