#pragma once
// The error types the game raises. Their messages are the fixed texts callers and logs rely on.
#include <stdexcept>
#include <string>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArgumentException : public Error {
public:
    using Error::Error;
};

// "Value cannot be null. (Parameter 'name')"
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& parameter);
    ArgumentNullException(const std::string& parameter, const std::string& message);
    const std::string& Parameter() const { return _parameter; }

private:
    std::string _parameter;
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(const std::string& parameter);
    ArgumentOutOfRangeException(const std::string& parameter, const std::string& message);
    const std::string& Parameter() const { return _parameter; }

private:
    std::string _parameter;
};

class InvalidOperationException : public Error {
public:
    using Error::Error;
};

class KeyNotFoundException : public Error {
public:
    using Error::Error;
};

class IndexOutOfRangeException : public Error {
public:
    IndexOutOfRangeException() : Error("Index was outside the bounds of the array.") {}
    using Error::Error;
};

class FormatException : public Error {
public:
    using Error::Error;
};

// Dereferencing a handle whose target has been destroyed.
class DeadHandleError : public Error {
public:
    explicit DeadHandleError(const std::string& typeName);
};

}  // namespace engine
