/*
 * Describes a failed request by a broad kind, a readable message and an optional numeric code, so
 * callbacks can take one error type.
 */
#pragma once
// How a backend request failed.

#include <cstdint>
#include <string>
#include <utility>

namespace fq {

enum class ErrorType : int32_t {
    NetworkError = 0,
    InputError = 1,
    Unauthorized = 2,
    NotFound = 3,
    ServerError = 4
};

// Returns a string literal, so the pointer stays valid; a value outside the enumeration reads as
// "ServerError".
const char* ErrorTypeName(ErrorType type);

class RequestError {
public:
    RequestError() = default;
    RequestError(ErrorType type, std::string message) : _type(type), _message(std::move(message)) {}

    // The named constructors leave code at 0. A NetworkError has none and goes through the
    // two-argument constructor.
    static RequestError InputError(std::string message) {
        return {ErrorType::InputError, std::move(message)};
    }
    static RequestError Unauthorized(std::string message) {
        return {ErrorType::Unauthorized, std::move(message)};
    }
    static RequestError NotFound(std::string message) { return {ErrorType::NotFound, std::move(message)}; }
    static RequestError ServerError(std::string message) {
        return {ErrorType::ServerError, std::move(message)};
    }

    ErrorType Type() const { return _type; }
    const std::string& Message() const { return _message; }

    int32_t code = 0; // the server's own error number, when its reply carries one

private:
    ErrorType _type = ErrorType::ServerError;
    std::string _message;
};

} // namespace fq
