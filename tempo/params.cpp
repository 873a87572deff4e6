/*
 * Checks that a block in the Ball has a length and a gain, and that staying out regains faster;
 * the first failed check supplies the message.
 */
#include "tempo/params.hpp"

namespace trevale::tempo {

std::expected<void, TempoError> check_params(const PhysicalParams& params) {
    const auto invalid = [](const char* text) {
        return std::unexpected(TempoError{TempoError::Kind::InvalidParams, text});
    };
    if (params.in_ball_block_ms == 0) return invalid("in_ball_block_ms deve ser maior que zero");
    // With the defaults a block gains 0.5 * 2000 = 1000 ms.
    if (params.block_gain_ms() <= 0) return invalid("crédito do bloco na Ball deve ser positivo");
    if (params.rate_in_ball >= params.rate_out_of_ball) {
        return invalid("rate_out_of_ball deve ser maior que rate_in_ball");
    }
    return {};
}

}  // namespace trevale::tempo
