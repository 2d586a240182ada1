// A value or an error: how the engine, the game and floe-server report
// failures to their callers.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace floe {

struct Error {
    std::string message;
    // Storage failures mark themselves where they are made, so callers
    // decide on the flags and never on the wording of the message.
    bool busy = false;            // worth running the same work again
    bool connectionLost = false;  // the database connection is gone; open a new one
};

// `Failure` is an `Error` unless a caller's refusal is itself a value
// (floe-server answers a refused request with the reply it sends).
template <class T, class Failure = Error>
class Result {
public:
    Result(T value) : state(std::move(value)) {}
    Result(Failure failure) : state(std::move(failure)) {}

    bool Ok() const { return std::holds_alternative<T>(state); }
    explicit operator bool() const { return Ok(); }

    T& Value() { return std::get<T>(state); }
    const T& Value() const { return std::get<T>(state); }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    const Failure& Fault() const { return std::get<Failure>(state); }
    const std::string& ErrorMessage() const { return Fault().message; }

private:
    std::variant<T, Failure> state;
};

// For operations that return nothing but may fail.
class Status {
public:
    Status() = default;
    Status(Error error) : error(std::move(error)) {}
    static Status Success() { return {}; }

    bool Ok() const { return !error.has_value(); }
    explicit operator bool() const { return Ok(); }
    const Error& Fault() const { return *error; }
    const std::string& ErrorMessage() const { return error->message; }

private:
    std::optional<Error> error;
};

}  // namespace floe
