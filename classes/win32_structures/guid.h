#pragma once

#include "classes/struct/structcontainer.h"

namespace classes {

/// A GUID in a memory block. It has no elements: its methods work on all 16 bytes at once.
class guid : public structcontainer {
    PUBLISHED_CLASS
public:
    /// The bytes as 32 hex digits. Both texts outlive the block.
    std::string guid_valuehex;
    /// In braces, as last read.
    std::string guid_valueprintable;

    void allocatememory();
    /// The address is 0 afterwards, also when freeing fails.
    void deallocatememory() override;

    std::string readstring() override { return guid_valuehex; }
    void readmemory() override;
    void writememory() override;

protected:
    void Init() override;

private:
    size_t block_size() { return Qvctypesandsizes1.sizeof_("guid"); }
};

} // namespace classes
