#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace tests {

/// Gives an environment variable a value, or with nothing unsets it, for as long as this lives.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value) : name_(std::move(name))
    {
        if (const char* old = std::getenv(name_.c_str()))
            old_value_ = old;
        set(value);
    }
    ~ScopedVariable() { set(old_value_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<std::string>& value)
    {
        if (value)
            setenv(name_.c_str(), value->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

    std::string name_;
    std::optional<std::string> old_value_;
};

} // namespace tests
