// An open file of the operating system, closed when its owner goes.
#pragma once

#include <string_view>

namespace platform {

class Descriptor {
public:
    /// Takes over what open() answered, a failure included.
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

    /// Writes every byte, or fails with the reason in last_error().
    bool write(std::string_view bytes) const;

    /// Some file systems report a failed write only here.
    bool close();

private:
    int number_;
};

} // namespace platform
