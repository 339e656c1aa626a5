// SPDX-License-Identifier: GPL-3.0-or-later
// The error type that the program's operations raise, its message meant for the user. The
// windows' handlers let it go: it travels up to the application's error dialog, which shows the
// message (see app/application.h). The device exchange catches it to end an exchange cleanly
// before reporting it, and the command-line tool catches it to print the message and exit.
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
