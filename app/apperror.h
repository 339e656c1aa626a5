// The error type that the program's operations raise. Handlers never catch it: it travels up to
// the application's error dialog, which shows its message (see app/application.h).
#pragma once

#include <stdexcept>
#include <string>

class AppError : public std::runtime_error
{
public:
    explicit AppError(const std::string &message)
        : std::runtime_error(message)
    {
    }
};
