/*
 * Derives the file name of one block from the requested name and the block's ticket. The ticket is
 * checked before both ways of using it, placeholder and suffix, so a refused one yields the empty
 * text on either. With a single block the ticket is not looked at.
 */
#include "comp/tavoqor2/print/PdfFileName.h"

#include <algorithm>

#include "util/Path.h"
#include "util/StringUtils.h"

namespace tavo::qor2 {

namespace {

bool isUnsafeTicket(const std::string& ticket) {
    if (ticket == "." || ticket == "..") return true;
    return std::any_of(ticket.begin(), ticket.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative; without the cast an umlaut would
        // count as a control character.
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace

std::string buildPdfFileName(plugin2::iface::IHostContext* /*hostContext*/, const std::string& requestedName,
                             const std::string& ticket, bool severalBlocks) {
    const util::Path requested(requestedName);
    if (!severalBlocks) return requested.str();
    if (isUnsafeTicket(ticket)) return {};

    if (requested.str().find("%t") != std::string::npos) return util::replaceAll(requested.str(), "%t", ticket);

    const util::Path::Parts parts = requested.split();
    util::Path result(parts.directory);
    result /= parts.name + "_" + ticket + parts.extension;
    return result.str();
}

}  // namespace tavo::qor2
