// DibFile over a C stream. A stream handed in is never closed by this object.
#pragma once

#include <cstdio>

#include "toolkit/dib_file.h"

class DibStdioFile : public DibFile {
  public:
    // With a null stream, every operation reports that nothing was done.
    explicit DibStdioFile(std::FILE* stream = nullptr);
    ~DibStdioFile() override;
    DibStdioFile(const DibStdioFile&) = delete;
    DibStdioFile& operator=(const DibStdioFile&) = delete;

    bool Close() override;
    std::size_t Read(void* buffer, std::size_t size, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t size, std::size_t count) override;
    bool Seek(long offset, int origin) override;
    std::int32_t Tell() override;
    std::int32_t Size() override;
    bool Flush() override;
    bool Eof() override;
    std::int32_t Error() override;
    bool PutC(win::BYTE byte) override;
    std::int32_t GetC() override;

  private:
    std::FILE* stream_;
    // Set only when no stream was given at construction.
    bool closeOnDestroy_;
};
