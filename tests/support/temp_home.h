#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

namespace velmora::test {

// A home folder of the test's own for as long as it lives, with the places a desktop program
// keeps its settings, data and caches inside it: what the program looks for there comes from the
// test, and what it would leave there shows.
class Heimordner {
  public:
    Heimordner() {
        EXPECT_TRUE(heim_.isValid());
        const std::pair<const char*, QString> variablen[] = {
            {"HOME", QString()},
            {"XDG_CONFIG_HOME", QStringLiteral("/.config")},
            {"XDG_DATA_HOME", QStringLiteral("/.local/share")},
            {"XDG_STATE_HOME", QStringLiteral("/.local/state")},
            {"XDG_CACHE_HOME", QStringLiteral("/.cache")},
        };
        for (const auto& [name, unter] : variablen) {
            bisher_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qputenv(name, (heim_.path() + unter).toUtf8());
        }
    }
    ~Heimordner() {
        for (const auto& [name, gesetzt, wert] : bisher_) {
            if (gesetzt) {
                qputenv(name, wert);
            } else {
                qunsetenv(name);
            }
        }
    }
    Heimordner(const Heimordner&) = delete;
    Heimordner& operator=(const Heimordner&) = delete;

    QString pfad() const { return heim_.path(); }
    QString bilder() const { return heim_.path() + QStringLiteral("/Pictures"); }

  private:
    struct Variable {
        const char* name;
        bool gesetzt;
        QByteArray wert;
    };
    QTemporaryDir heim_{QDir::tempPath() + QStringLiteral("/Heim-XXXXXX")};
    std::vector<Variable> bisher_;
};

} // namespace velmora::test
