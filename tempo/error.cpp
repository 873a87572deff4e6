/*
 * Turns a planning error into Portuguese text: a prefix chosen by its kind, followed by the
 * error's own detail.
 */
#include "tempo/error.hpp"

#include <utility>

namespace trevale::tempo {

std::string to_string(const TempoError& error) {
    switch (error.kind) {
        case TempoError::Kind::InvalidParams: return "parâmetros físicos inválidos: " + error.text;
        case TempoError::Kind::Infeasible: return "volta inviável no planejador: " + error.text;
        case TempoError::Kind::InvalidSpec: return "especificação de rotação inválida: " + error.text;
    }
    // Getting here is undefined behaviour, so a new kind needs its own case above.
    std::unreachable();
}

}  // namespace trevale::tempo
