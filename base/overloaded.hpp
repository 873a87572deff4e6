#pragma once

namespace trevale {

// A visitor made of lambdas: `std::visit(Overloaded{[](const A&) {}, [](const B&) {}}, value)`.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

}  // namespace trevale
