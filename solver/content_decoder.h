// A response body undone of its content coding as it arrives. libcurl's own decoding takes a
// compressed stream that stops early for a whole one, so a body cut short at a line end would
// pass for a file; here a coded body counts only once its stream has ended.
#pragma once

#include <zlib.h>

#include <functional>
#include <string_view>

class ContentDecoder {
  public:
    // For the value of the Content-Encoding header ("" when there is none). Only gzip and
    // deflate, the codings zlib undoes, are taken; any other, or a list of codings, is refused.
    explicit ContentDecoder(std::string_view contentEncoding);
    ~ContentDecoder();
    ContentDecoder(const ContentDecoder&) = delete;
    ContentDecoder& operator=(const ContentDecoder&) = delete;

    using Sink = std::function<bool(std::string_view decoded)>;
    // Hands what coded decodes to to sink, which returns false to stop. False when the coding is
    // refused, the bytes do not decode, they follow the end of the stream, or sink stopped.
    bool Decode(std::string_view coded, const Sink& sink);
    // True when the body may end here: always for a plain body, at the end of its stream for a
    // coded one.
    bool Ended() const;

  private:
    enum class Coding { Plain, Zlib, Refused };

    Coding coding_;
    z_stream stream_{};
    bool streamEnded_ = false;
};
