// For a library that brings dozens of others with it and that few runs need: loading it on first use keeps it out of
// the program's start.
#pragma once

#include <dlfcn.h>

/// Declares a library's function as a member of a struct that derives from LateLibrary.
#define PENWICK_LATE_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(find(#name))

namespace platform {

class LateLibrary {
public:
    /// Loads the library at the first call, for good. Null when it or one of its functions is missing.
    template<class Functions>
    static const Functions* load(const char* file)
    {
        static const Functions functions{LateLibrary(file)};
        return functions.is_complete_ ? &functions : nullptr;
    }

protected:
    void* find(const char* name)
    {
        void* function = handle_ ? dlsym(handle_, name) : nullptr;
        is_complete_ = is_complete_ && function;
        return function;
    }

private:
    explicit LateLibrary(const char* file) : handle_(dlopen(file, RTLD_LAZY | RTLD_LOCAL)) {}

    void* handle_;
    bool is_complete_ = true;
};

} // namespace platform
