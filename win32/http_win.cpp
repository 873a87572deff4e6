/*
 * Performs one blocking GET over WinHTTP and streams the answer to a listener. http_get opens the
 * session, the connection and the request, each from the one before, sends the request and leaves
 * the answer to receive. That calls head once and then body for each piece, until the data ends or
 * a callback returns false. A failed step returns at once with a text from failure_of, and the
 * handles close themselves in reverse order.
 */
#include "win32/http.hpp"

#include <algorithm>
#include <array>
#include <cwchar>
#include <memory>
#include <utility>

#include <windows.h>

#include <winhttp.h>

#include "base/text.hpp"
#include "win32/error.hpp"

namespace trevale {
namespace {

using InternetHandle = std::unique_ptr<void, decltype([](HINTERNET handle) { WinHttpCloseHandle(handle); })>;
using Explanation = std::pair<DWORD, std::string_view>;

// Caps the buffer of one read, and with it the piece handed to the listener.
constexpr DWORD largest_piece = 64 * 1024;
constexpr std::string_view untrusted_text =
    "a conexão segura falhou ou o certificado do servidor não é confiável";

// The system's own table has no texts for these.
constexpr auto explanations = std::to_array<Explanation>({
    {ERROR_WINHTTP_NAME_NOT_RESOLVED, "o servidor não foi encontrado"},
    {ERROR_WINHTTP_CANNOT_CONNECT, "não foi possível conectar ao servidor"},
    {ERROR_WINHTTP_TIMEOUT, "o servidor não respondeu a tempo"},
    {ERROR_WINHTTP_CONNECTION_ERROR, broken_transfer_text},
    {ERROR_WINHTTP_INVALID_SERVER_RESPONSE, "a resposta do servidor é inválida"},
    {ERROR_WINHTTP_REDIRECT_FAILED, "o redirecionamento do servidor foi recusado"},
    {ERROR_WINHTTP_SECURE_FAILURE, untrusted_text},
    {ERROR_WINHTTP_SECURE_CHANNEL_ERROR, untrusted_text},
    {ERROR_WINHTTP_SECURE_INVALID_CA, untrusted_text},
    {ERROR_WINHTTP_SECURE_INVALID_CERT, untrusted_text},
    {ERROR_WINHTTP_SECURE_CERT_CN_INVALID, untrusted_text},
    {ERROR_WINHTTP_SECURE_CERT_DATE_INVALID, untrusted_text},
    {ERROR_WINHTTP_SECURE_CERT_REV_FAILED, untrusted_text},
    {ERROR_WINHTTP_SECURE_CERT_REVOKED, untrusted_text},
    {ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE, untrusted_text},
});

// Has to be called straight after the failing function, before another call can overwrite the
// thread's last error. Codes outside the table get the general text of Win32Error.
std::unexpected<std::string> failure_of(const char* api) {
    const DWORD code = GetLastError();
    const auto* known = std::ranges::find(explanations, code, &Explanation::first);
    if (known != explanations.end()) return std::unexpected(std::string(known->second));
    return std::unexpected(to_string(Win32Error::from_api(api, code)));
}

std::optional<std::uint64_t> numeric_header(HINTERNET exchange, DWORD header) {
    std::array<wchar_t, 32> text{};
    // In bytes, as WinHTTP expects for this buffer: 64 for the 32 characters. A value that does
    // not fit fails like a missing header.
    DWORD size = sizeof text;
    if (WinHttpQueryHeaders(exchange, header, WINHTTP_HEADER_NAME_BY_INDEX, text.data(), &size,
                            WINHTTP_NO_HEADER_INDEX) == FALSE) {
        return std::nullopt;
    }
    // Parsing stops at the first character that is not a digit, and text without digits gives 0.
    return std::wcstoull(text.data(), nullptr, 10);
}

std::expected<void, std::string> receive(HINTERNET exchange, const HttpListener& listener) {
    if (WinHttpReceiveResponse(exchange, nullptr) == FALSE) return failure_of("WinHttpReceiveResponse");
    const auto status = numeric_header(exchange, WINHTTP_QUERY_STATUS_CODE);
    // A response without a status is an error, whereas a missing length is merely passed on as
    // empty, as with a chunked body.
    if (!status) return failure_of("WinHttpQueryHeaders");
    // The status is not judged here: a 404 reaches the listener with its body like a 200.
    bool wanted = listener.head({.status = static_cast<std::uint32_t>(*status),
                                 .content_length = numeric_header(exchange, WINHTTP_QUERY_CONTENT_LENGTH)});
    while (wanted) {
        // A read alone would wait until its buffer is full, and a slow transfer would look stalled.
        DWORD size = 0;
        if (WinHttpQueryDataAvailable(exchange, &size) == FALSE)
            return failure_of("WinHttpQueryDataAvailable");
        // With 200000 bytes waiting, this reads 65536 and leaves the rest to later rounds. The
        // lower bound of 1 keeps the buffer from being empty when nothing is left, and the read
        // then reports 0.
        std::string piece(std::clamp<DWORD>(size, 1, largest_piece), '\0');
        if (WinHttpReadData(exchange, piece.data(), piece.size(), &size) == FALSE)
            return failure_of("WinHttpReadData");
        // A read may deliver less than was asked for, and size now holds the true count. Zero
        // marks the end of the body and is not passed to the listener.
        piece.resize(size);
        wanted = size > 0 && listener.body(std::move(piece));
    }
    // Also reached when the listener stopped the transfer, so a caller that needs to tell the two
    // apart must remember that itself.
    return {};
}

}  // namespace

std::expected<void, std::string> http_get(const HttpRequest& request, const HttpListener& listener) {
    const InternetHandle session(WinHttpOpen(to_utf16(request.user_agent).c_str(),
                                             WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, WINHTTP_NO_PROXY_NAME,
                                             WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session) return failure_of("WinHttpOpen");
    // The one value serves all four steps. WinHTTP takes 0 as no limit, so a request that leaves
    // step_timeout at its default may wait for ever.
    const int timeout = static_cast<int>(to_ms(request.step_timeout));
    if (WinHttpSetTimeouts(session.get(), timeout, timeout, timeout, timeout) == FALSE) {
        return failure_of("WinHttpSetTimeouts");
    }

    const InternetHandle server(
        WinHttpConnect(session.get(), to_utf16(request.host).c_str(), request.port, 0));
    if (!server) return failure_of("WinHttpConnect");
    // The target is already percent-encoded, so WinHTTP is told not to escape the path or the
    // query again.
    const DWORD flags = WINHTTP_FLAG_ESCAPE_DISABLE | WINHTTP_FLAG_ESCAPE_DISABLE_QUERY |
                        (request.secure ? WINHTTP_FLAG_SECURE : 0);
    // The null version selects HTTP/1.1.
    const InternetHandle exchange(WinHttpOpenRequest(server.get(), L"GET", to_utf16(request.target).c_str(),
                                                     nullptr, WINHTTP_NO_REFERER,
                                                     WINHTTP_DEFAULT_ACCEPT_TYPES, flags));
    if (!exchange) return failure_of("WinHttpOpenRequest");

    // The accepted types travel as a plain header, which is why the request above is opened with
    // the default for them.
    const std::wstring headers = to_utf16("Accept: " + request.accept);
    // The length counts characters, without the terminating null.
    if (WinHttpSendRequest(exchange.get(), headers.c_str(), headers.size(), WINHTTP_NO_REQUEST_DATA, 0, 0,
                           0) == FALSE) {
        return failure_of("WinHttpSendRequest");
    }
    return receive(exchange.get(), listener);
}

}  // namespace trevale
