/*
 * Exercises the store's text codecs: `encode` and `decode` for field content, `verschlüsseln` and
 * `entschlüsseln` for file names. Each returns a CodecErgebnis that converts to true on success
 * and carries the text, or on failure a CodecFehler with empty text. The cases fix the round trip,
 * the length-keeping output, the byte ranges and barred characters of the results, and the length
 * and byte limits where encoding is refused.
 */
#include "platform/text.h"
#include "store/codecs.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(Codecs, EncodeDecodeRoundTrip) {
    const char* texte[] = {
        "",
        "Äpfel, Öl & Übermut 0123456789 ß",
        "Erster Absatz,\r\n  \"zweiter\" Absatz\r\n\r\nEnde\t.",
        "ÿþ€‰",
    };
    for (const char* utf8 : texte) {
        SCOPED_TRACE(utf8);
        const auto text = *aus_qstring(QString::fromUtf8(utf8));
        auto kodiert = encode(text);
        ASSERT_TRUE(kodiert);
        // One output byte per input byte and no CR or LF, so an encoded value never breaks a line
        // of a stored file.
        EXPECT_EQ(kodiert.text.size(), text.size());
        EXPECT_EQ(kodiert.text.find_first_of("\r\n"), std::string::npos);
        auto zurück = decode(kodiert.text);
        ASSERT_TRUE(zurück);
        EXPECT_EQ(zurück.text, text);
    }
}

TEST(Codecs, ContentCodecTakesEveryFieldCharacterWithoutLineBreaks) {
    // Tab, CR, LF and every byte from 32 to 255 make up the whole set a field may hold.
    std::string alle = "\t\r\n";
    for (int c = 32; c < 256; ++c) {
        alle += static_cast<char>(c);
    }
    auto kodiert = encode(alle);
    ASSERT_TRUE(kodiert);
    EXPECT_EQ(kodiert.text.find_first_of("\r\n"), std::string::npos);
}

TEST(Codecs, NameCodecGivesSafeNamesOfTheSameLength) {
    const std::string name = "abcdefghijklmnopqrstuvwxyz_0123456789.exe";
    auto kloak = verschlüsseln(name);
    ASSERT_TRUE(kloak);
    ASSERT_EQ(kloak.text.size(), name.size());
    for (char c : kloak.text) {
        const auto code = static_cast<unsigned char>(c);
        // Every cloaked byte is 160 or above, and none is one of the characters barred from file
        // names.
        EXPECT_GE(code, 160) << "cloaked code " << int(code);
        EXPECT_EQ(std::string_view("\\/:*?\"<>|").find(c), std::string_view::npos);
    }
    EXPECT_EQ(entschlüsseln(kloak.text).text, name);
}

TEST(Codecs, EmptyTextStaysEmpty) {
    for (auto op : {encode, decode, verschlüsseln, entschlüsseln}) {
        auto ergebnis = op("");
        EXPECT_TRUE(ergebnis);
        EXPECT_EQ(ergebnis.text, "");
    }
}

TEST(Codecs, FailuresAreTypedAndGiveNoPartialResult) {
    struct Fall {
        const char* name;
        CodecErgebnis ergebnis;
        CodecFehler fehler;
    };
    // 32768 is refused while the check after the loop shows that 32767 still encodes. A cloaked
    // name is not valid input for cloaking, and a plain name is not valid input for uncloaking.
    const Fall fälle[] = {
        {"32768 characters", encode(std::string(32768, 'a')), CodecFehler::zählüberlauf},
        {"code below range", encode(std::string("ok\x01", 3)), CodecFehler::ungültiges_argument},
        {"uncloak a plain name", entschlüsseln("001_traum.exe"), CodecFehler::ungültiges_argument},
        {"cloak twice", verschlüsseln(verschlüsseln("001_traum.exe").text),
         CodecFehler::ungültiges_argument},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        EXPECT_FALSE(fall.ergebnis);
        ASSERT_TRUE(fall.ergebnis.fehler.has_value());
        EXPECT_EQ(*fall.ergebnis.fehler, fall.fehler);
        // Failures leave the text empty, so no partial result can be used.
        EXPECT_TRUE(fall.ergebnis.text.empty());
    }
    EXPECT_TRUE(encode(std::string(32767, 'a')));
}
