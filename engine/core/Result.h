// A value or an error message: how the engine reports failures to its callers.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace floe {

struct Error {
    std::string message;
};

template <class T>
class Result {
public:
    Result(T value) : state(std::move(value)) {}
    Result(Error error) : state(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(state); }
    explicit operator bool() const { return Ok(); }

    T& Value() { return std::get<T>(state); }
    const T& Value() const { return std::get<T>(state); }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    const std::string& ErrorMessage() const { return std::get<Error>(state).message; }

private:
    std::variant<T, Error> state;
};

// For operations that return nothing but may fail.
class Status {
public:
    Status() = default;
    Status(Error error) : error(std::move(error.message)) {}
    static Status Success() { return {}; }

    bool Ok() const { return !error.has_value(); }
    explicit operator bool() const { return Ok(); }
    const std::string& ErrorMessage() const { return *error; }

private:
    std::optional<std::string> error;
};

}  // namespace floe
