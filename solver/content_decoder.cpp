/*
 * Strips a response body's content coding chunk by chunk. The constructor picks the coding once:
 * plain chunks go straight to the sink, gzip and deflate pass through one zlib inflate stream kept
 * across Decode calls, and anything else is refused. streamEnded_ records when that stream
 * finishes, which Ended reports and which stops further inflating.
 */
#include "solver/content_decoder.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

namespace {

// zlib's largest window, and 32 more to take either wrapper: gzip's, or zlib's own (deflate).
constexpr int kAnyWrapperWindowBits = 15 + 32;

// Coding names are case-insensitive and may stand between blanks.
std::string CodingName(std::string_view value) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!value.empty() && blank(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && blank(value.back()))
        value.remove_suffix(1);
    std::string name(value);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

ContentDecoder::ContentDecoder(std::string_view contentEncoding) {
    const std::string name = CodingName(contentEncoding);
    // No header, or identity, means the body is not coded.
    if (name.empty() || name == "identity") {
        coding_ = Coding::Plain;
    } else if ((name == "gzip" || name == "x-gzip" || name == "deflate") &&
               inflateInit2(&stream_, kAnyWrapperWindowBits) == Z_OK) {
        coding_ = Coding::Zlib;
    } else {
        coding_ = Coding::Refused;
    }
}

ContentDecoder::~ContentDecoder() {
    if (coding_ == Coding::Zlib) inflateEnd(&stream_);
}

bool ContentDecoder::Decode(std::string_view coded, const Sink& sink) {
    if (coding_ == Coding::Plain) return sink(coded);
    // avail_in is a uInt, so a chunk longer than UINT_MAX cannot be described to zlib and is
    // rejected.
    if (coding_ == Coding::Refused || coded.size() > UINT_MAX) return false;
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(coded.data()));
    stream_.avail_in = static_cast<uInt>(coded.size());
    // A 16 KiB buffer on the stack. Each pass fills it at most once and hands its contents to the
    // sink before the next pass.
    char decoded[1 << 14];
    while (stream_.avail_in > 0 && !streamEnded_) {
        stream_.next_out = reinterpret_cast<Bytef*>(decoded);
        stream_.avail_out = sizeof(decoded);
        // Z_OK with input left means the buffer filled, so the loop runs again. Any error code
        // ends decoding.
        const int result = inflate(&stream_, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) return false;
        const std::size_t size = sizeof(decoded) - stream_.avail_out;
        if (size > 0 && !sink({decoded, size})) return false;
        streamEnded_ = result == Z_STREAM_END;
    }
    // Bytes after the end of the stream are no part of the body.
    return stream_.avail_in == 0;
}

bool ContentDecoder::Ended() const {
    return coding_ == Coding::Plain || streamEnded_;
}
