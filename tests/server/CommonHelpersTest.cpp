// The helpers the client and the server must compute identically.
#include "FormCodec.h"
#include "Md5.h"
#include "RequestSigner.h"

#include <gtest/gtest.h>

namespace floe {

// The digests are taken over raw bytes, so a text's encoding is part of the result. The same
// letter as the two bytes C3 A9 or as the single byte E9 must hash differently.
TEST(Md5, KnownDigests) {
    EXPECT_EQ(Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // UTF-8 bytes, not code points: "é" is C3 A9.
    EXPECT_EQ(Md5::Hex("\xC3\xA9"), Md5::Hex(std::string("\xC3\xA9")));
    EXPECT_NE(Md5::Hex("\xC3\xA9"), Md5::Hex("\xE9"));
}

// The signing text joins the values in sorted key order with "#", then appends "#" and the key.
// Field names do not appear in it, and the "signature" entry is left out because it cannot cover
// itself.
TEST(RequestSigner, ValuesInKeyOrderThenTheKey) {
    const std::map<std::string, std::string> fields = {{"pageSize", "20"},       {"page", "1"},
                                                       {"oauthType", "3"},       {"oauthId", "abc"},
                                                       {"signature", "ignored"}, {"data", "a&b=c#d"}};
    EXPECT_EQ(RequestSigner::SigningText(fields, "KEY"), "a&b=c#d#abc#3#1#20#KEY");
    EXPECT_EQ(RequestSigner::Signature(fields, "KEY"), Md5::Hex("a&b=c#d#abc#3#1#20#KEY"));
    // The separator before the key stays even with no fields.
    EXPECT_EQ(RequestSigner::SigningText({}, "KEY"), "#KEY");
    // Upper-case keys sort before lower-case ones (byte order).
    EXPECT_EQ(RequestSigner::SigningText({{"b", "2"}, {"Z", "1"}}, "K"), "1#2#K");
}

TEST(FormCodec, EncodeAndDecode) {
    const std::string text = "Ä&B=C%+# ~._-";
    const std::string encoded = FormCodec::Encode(text);
    EXPECT_EQ(encoded, "%C3%84%26B%3DC%25%2B%23%20~._-");
    EXPECT_EQ(FormCodec::Decode(encoded), text);
    EXPECT_EQ(FormCodec::Decode("a+b"), "a+b") << "plus is no space here";
    EXPECT_EQ(FormCodec::Decode("%41%6a"), "Aj");
    // A cut-off escape or a non-hex digit fails the whole decode instead of passing through as
    // text.
    for (const char* bad : {"%", "%4", "%G0", "abc%2"}) {
        EXPECT_FALSE(FormCodec::Decode(bad).has_value()) << bad;
    }
}

// Only the first "=" splits an entry, so "op" keeps "5=2,2#9=3#". Empty input is a valid form
// without fields, while a trailing "&", an empty name or a broken escape yields no result.
TEST(FormCodec, ParseSplitsEntriesAtTheirFirstEquals) {
    const auto fields = FormCodec::Parse("op=5=2,2#9=3#&name=%C3%A9&empty=");
    ASSERT_TRUE(fields.has_value());
    const FormCodec::Fields expected = {{"op", "5=2,2#9=3#"}, {"name", "\xC3\xA9"}, {"empty", ""}};
    EXPECT_EQ(*fields, expected);
    EXPECT_EQ(FormCodec::Parse("")->size(), 0u);
    for (const char* bad : {"novalue", "a=1&", "=1", "a=%ZZ"}) {
        EXPECT_FALSE(FormCodec::Parse(bad).has_value()) << bad;
    }
    EXPECT_EQ(FormCodec::Parse(FormCodec::Build(expected)), expected);
}

}  // namespace floe
