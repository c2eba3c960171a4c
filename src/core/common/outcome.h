#pragma once

#include <QString>

namespace reshaper {

/** Success, or a failure with a message for the user. */
struct Outcome {
    bool Ok = true;
    QString Message;

    static Outcome Success() { return {}; }
    static Outcome Failure(const QString &message) { return {false, message}; }
    explicit operator bool() const { return Ok; }
};

}  // namespace reshaper
