// An abstract file that the image encoders write through.
#pragma once

#include <cstddef>
#include <cstdint>

#include "win/types.h"

// Abstract file that the image encoders write through; implementations supply every operation
// except PutC.
class DibFile {
  public:
    virtual ~DibFile() = default;
    virtual bool Close() = 0;
    virtual std::size_t Read(void* buffer, std::size_t size, std::size_t count) = 0;
    virtual std::size_t Write(const void* buffer, std::size_t size, std::size_t count) = 0;
    virtual bool Seek(long offset, int origin) = 0;
    virtual std::int32_t Tell() = 0;
    virtual std::int32_t Size() = 0;
    virtual bool Flush() = 0;
    virtual bool Eof() = 0;
    virtual std::int32_t Error() = 0;
    // Writes one byte through Write and succeeds only when exactly one item was written.
    virtual bool PutC(win::BYTE byte) { return Write(&byte, 1, 1) == 1; }
    virtual std::int32_t GetC() = 0;
};
