#include "app/update/fetch.hpp"

#include <optional>
#include <variant>

#include <fmt/core.h>

#include "base/channel.hpp"
#include "base/thread.hpp"
#include "base/version.hpp"
#include "win32/http.hpp"

namespace trevale {
namespace {

// Far above any installer of ours. Without it an endless answer would use up the memory.
constexpr std::size_t largest_body = std::size_t{256} << 20;
constexpr std::size_t queued_pieces = 16;

using Ending = std::expected<void, std::string>;
using Progress = std::variant<HttpHead, std::string, Ending>;

// The system limits each step of a request but not their sum. So the request runs on a thread that can be
// left behind: it ends at its next piece, or when the system gives up.
IoResult<Receiver<Progress>> start_transfer(HttpRequest request) {
    auto channel = make_channel<Progress>(queued_pieces);
    auto thread = Thread::spawn("trevale-update-transfer",
                                [request = std::move(request), progress = std::move(channel.sender)] {
                                    const auto pass_on = [&progress](auto piece) {
                                        return bool(progress.send(Progress(std::move(piece))));
                                    };
                                    pass_on(http_get(request, {.head = pass_on, .body = pass_on}));
                                });
    if (!thread) return std::unexpected(thread.error());
    thread->detach();
    return std::move(channel.receiver);
}

std::string time_out_text(TimeLimit limit) {
    return limit.over == TimeLimit::Over::WholeExchange
               ? fmt::format("o servidor não concluiu a resposta em {} s", limit.length / 1s)
               : fmt::format("o servidor ficou {} s sem enviar dados", limit.length / 1s);
}

std::expected<Fetched, std::string> collect(const Receiver<Progress>& transfer, TimeLimit limit) {
    Fetched fetched;
    std::optional<std::uint64_t> announced;
    for (Instant deadline = Clock::now() + limit.length;;) {
        const auto progress = transfer.recv_until(deadline);
        if (!progress || Clock::now() > deadline) return std::unexpected(time_out_text(limit));
        if (limit.over == TimeLimit::Over::EachSilence) deadline = Clock::now() + limit.length;

        if (const auto* head = std::get_if<HttpHead>(&*progress)) {
            if (head->status / 100 != 2) {
                return std::unexpected(fmt::format("o servidor respondeu com o status {}", head->status));
            }
            fetched.status = head->status;
            announced = head->content_length;
        } else if (const auto* piece = std::get_if<std::string>(&*progress)) {
            if (fetched.body.size() + piece->size() > largest_body)
                return std::unexpected("a resposta é grande demais");
            fetched.body += *piece;
        } else if (const auto& ending = std::get<Ending>(*progress); !ending) {
            return std::unexpected(ending.error());
        } else if (announced && fetched.body.size() < *announced) {
            return std::unexpected(std::string(broken_transfer_text));
        } else {
            return fetched;
        }
    }
}

}  // namespace

std::expected<Fetched, std::string> fetch(const Url& url, std::string_view accept, TimeLimit limit) {
    if (!url.is_web()) return std::unexpected("o endereço não é http nem https");
    const auto transfer = start_transfer({
        .secure = url.is_https(),
        .host = url.host,
        .port = url.port,
        .target = url.target,
        .accept = std::string(accept),
        .user_agent = fmt::format("TrevaleMacro/{}", package_version),
        .step_timeout = 2 * limit.length,
    });
    if (!transfer) return std::unexpected(to_string(transfer.error()));
    return collect(*transfer, limit);
}

}  // namespace trevale
