#pragma once

// Typing as the keyboard does it, shared by the draft tests and the kill test's child process.

#include <QString>
#include <QTest>
#include <QWidget>

#include <random>

namespace velmora::test {

// Each character as the keyboard types it: a key press and release carrying its text; "\n" is
// the Enter key.
inline void tastatur(QWidget* ziel, const QString& text) {
    for (const QChar zeichen : text) {
        const bool zeile = zeichen == QLatin1Char('\n');
        const QChar gross = zeichen.toUpper();
        const int taste = zeile                     ? int(Qt::Key_Return)
                          : gross.unicode() <= 0xff ? int(gross.unicode())
                                                    : int(Qt::Key_unknown);
        const QString getippt = zeile ? QStringLiteral("\r") : QString(zeichen);
        QTest::sendKeyEvent(QTest::Press, ziel, Qt::Key(taste), getippt, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, ziel, Qt::Key(taste), getippt, Qt::NoModifier);
    }
}

// The text typed for a seed: words with umlauts and punctuation, now and then a paragraph.
inline QString tipptext(unsigned saat, int länge) {
    static const QString wörter[] = {
        QStringLiteral("ich"),      QStringLiteral("flog"),    QStringLiteral("über"),
        QStringLiteral("Köln"),     QStringLiteral("und"),     QStringLiteral("sah"),
        QStringLiteral("Spiegel,"), QStringLiteral("Türen"),   QStringLiteral("Straße"),
        QStringLiteral("größer"),   QStringLiteral("Mond."),   QStringLiteral("Ärger?"),
        QStringLiteral("Öl"),       QStringLiteral("„still“"), QStringLiteral("dann"),
        QStringLiteral("wach!"),
    };
    std::mt19937 zufall(saat);
    QString text;
    while (text.size() < länge) {
        text += wörter[zufall() % std::size(wörter)];
        text += zufall() % 12 == 0 ? QStringLiteral("\n") : QStringLiteral(" ");
    }
    text.truncate(länge);
    return text;
}

} // namespace velmora::test
