#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

namespace velmora::test {

// How often a folder (or any other entry) is opened and how often a folder's entries are read, as
// the system reports it: a lookup that ignores case reads a whole folder, and tests count those
// readings.
class Ordnerbeobachter {
  public:
    explicit Ordnerbeobachter(const std::filesystem::path& eintrag)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(fd_, 0);
        // Closings are watched only so that two openings in a row are not merged into one.
        EXPECT_GE(::inotify_add_watch(fd_, eintrag.c_str(), IN_OPEN | IN_ACCESS | IN_CLOSE), 0)
            << eintrag;
    }
    ~Ordnerbeobachter() { ::close(fd_); }
    Ordnerbeobachter(const Ordnerbeobachter&) = delete;
    Ordnerbeobachter& operator=(const Ordnerbeobachter&) = delete;

    struct Zählung {
        int öffnungen = 0;
        int lesungen = 0; // readings of the entries, each opening counted once
    };

    // What happened to the entry itself since the last call (not to the files in a folder).
    Zählung seither() {
        Zählung zählung;
        alignas(inotify_event) char puffer[65536];
        ssize_t gelesen = 0;
        while ((gelesen = ::read(fd_, puffer, sizeof puffer)) > 0) {
            for (char* p = puffer; p < puffer + gelesen;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                p += sizeof(inotify_event) + e->len;
                if (e->len > 0) {
                    continue;
                }
                zählung.öffnungen += (e->mask & IN_OPEN) ? 1 : 0;
                zählung.lesungen += (e->mask & IN_ACCESS) ? 1 : 0;
            }
        }
        return zählung;
    }

  private:
    int fd_;
};

} // namespace velmora::test
