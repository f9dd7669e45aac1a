/*
 * Checks `fundstelle`, which gives the caret position for a word in a text, or nothing. A word
 * counts as present only if it occurs with exactly this case. The position returned is then that
 * of its first occurrence in any case, umlauts included.
 */
#include "search/word_position.h"

#include <QString>

#include <gtest/gtest.h>

using namespace velmora;

TEST(Fundstelle, TheExactCaseDecidesTheFirstOccurrenceInAnyCasePlacesTheCaret) {
    struct Fall {
        QString text;
        QString wort;
        std::optional<qsizetype> stelle;
    };
    // For example, "haus, HAUS" with "HAUS": an exact match exists at 6, so the first match in any
    // case, at 0, is returned. An empty text or word gives nothing.
    const Fall fälle[] = {
        {QStringLiteral("ein Haus"), QStringLiteral("Haus"), 4},
        {QStringLiteral("ein Haus"), QStringLiteral("haus"), std::nullopt},
        {QStringLiteral("HAUS und Haus"), QStringLiteral("Haus"), 0},
        {QStringLiteral("haus, HAUS"), QStringLiteral("HAUS"), 0},
        {QStringLiteral("Über die ÜBER"), QStringLiteral("ÜBER"), 0},
        {QStringLiteral("eins\nzwei\n\ndrei Haus"), QStringLiteral("Haus"), 16},
        {QStringLiteral("Haus"), QStringLiteral("Hausboot"), std::nullopt},
        {QString(), QStringLiteral("Haus"), std::nullopt},
        {QStringLiteral("Haus"), QString(), std::nullopt},
    };
    for (const auto& fall : fälle) {
        EXPECT_EQ(fundstelle(fall.text, fall.wort), fall.stelle)
            << fall.text.toStdString() << " / " << fall.wort.toStdString();
    }
}
