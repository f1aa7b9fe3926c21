// Undoing a body's content coding: what it decodes to, and that a coded body counts only whole.
#include "solver/content_decoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "support/test_http_server.h"

namespace {

using Reply = TestHttpServer::Reply;

struct DecodedBody {
    bool taken = true;  // every piece decoded
    bool ended = false;
    std::string text;
};

// The body fed to a decoder in pieces of at most piece bytes, as libcurl hands it on.
DecodedBody DecodeInPieces(const char* coding, const std::string& coded, std::size_t piece) {
    ContentDecoder decoder(coding);
    DecodedBody body;
    const auto keep = [&](std::string_view part) {
        body.text += part;
        return true;
    };
    for (std::size_t at = 0; at < coded.size() && body.taken; at += piece)
        body.taken = decoder.Decode(std::string_view(coded).substr(at, piece), keep);
    body.ended = decoder.Ended();
    return body;
}

std::string Gzipped(const std::string& text) {
    return Reply::Gzipped(text).body;
}

// The "deflate" coding: zlib's own wrapper.
std::string ZlibWrapped(const std::string& text) {
    uLongf size = compressBound(text.size());
    std::string packed(size, '\0');
    const auto* source = reinterpret_cast<const Bytef*>(text.data());
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, source, text.size()) != Z_OK) {
        return "";
    }
    packed.resize(size);
    return packed;
}

// A text that decodes to many times its coded size, so one piece fills many output buffers.
std::string LongText() {
    std::string text;
    while (text.size() < 1024 * 1024)
        text += "objects-34:29,57,49,61,32,0\n(250,170)\n";
    return text;
}

struct CodingCase {
    const char* name;
    const char* coding;
    std::string coded;
    bool taken;
    bool ended;
    std::string text;  // what it decodes to
};

class ContentCodings : public testing::TestWithParam<CodingCase> {};

// Whole at once or a byte at a time, the result is the same.
TEST_P(ContentCodings, DecodeOnlyAWholeStream) {
    const CodingCase& c = GetParam();
    for (const std::size_t piece : {c.coded.size() + 1, std::size_t{1}}) {
        const DecodedBody body = DecodeInPieces(c.coding, c.coded, piece);
        EXPECT_EQ(body.taken, c.taken) << "pieces of " << piece;
        EXPECT_EQ(body.ended, c.ended) << "pieces of " << piece;
        if (c.taken) {
            EXPECT_EQ(body.text, c.text) << "pieces of " << piece;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ContentCodings,
    testing::Values(
        CodingCase{"Plain", "", "1.1\n", true, true, "1.1\n"},
        CodingCase{"EmptyPlain", "", "", true, true, ""},
        CodingCase{"Identity", "identity", "1.1\n", true, true, "1.1\n"},
        CodingCase{"Gzip", "gzip", Gzipped("1.1\n"), true, true, "1.1\n"},
        CodingCase{"CodingNamedInCapitalsBetweenBlanks", " GZip ", Gzipped("1.1\n"), true, true,
                   "1.1\n"},
        CodingCase{"OldGzipName", "x-gzip", Gzipped("1.1\n"), true, true, "1.1\n"},
        CodingCase{"Deflate", "deflate", ZlibWrapped("1.1\n"), true, true, "1.1\n"},
        CodingCase{"LongGzip", "gzip", Gzipped(LongText()), true, true, LongText()},
        CodingCase{"GzipCutShort", "gzip", Reply::GzipCutAfter("1.1\n").body, true, false, "1.1\n"},
        CodingCase{"GzipWithoutItsEnd", "gzip",
                   Gzipped("1.1\n").substr(0, Gzipped("1.1\n").size() - 4), true, false, "1.1\n"},
        CodingCase{"EmptyGzip", "gzip", "", true, false, ""},
        CodingCase{"NotGzip", "gzip", "1.1\n", false, false, ""},
        CodingCase{"BytesAfterTheEnd", "gzip", Gzipped("1.1\n") + "x", false, true, ""},
        CodingCase{"UnknownCoding", "br", "1.1\n", false, false, ""},
        CodingCase{"TwoCodings", "gzip, gzip", Gzipped(Gzipped("1.1\n")), false, false, ""}),
    [](const testing::TestParamInfo<CodingCase>& info) { return std::string(info.param.name); });

TEST(ContentDecoderSink, AStoppingSinkStopsTheBody) {
    for (const char* coding : {"", "gzip"}) {
        ContentDecoder decoder(coding);
        const std::string coded = *coding ? Gzipped("1.1\n") : "1.1\n";
        EXPECT_FALSE(decoder.Decode(coded, [](std::string_view) { return false; })) << coding;
    }
}

}  // namespace
