#pragma once

#include <unistd.h>

#include <utility>

namespace velmora::dateisystem {

// An open file or folder of the operating system, closed when it goes.
class Deskriptor {
  public:
    Deskriptor() = default;
    explicit Deskriptor(int fd) : fd_(fd) {}
    Deskriptor(Deskriptor&& anderer) noexcept : fd_(std::exchange(anderer.fd_, -1)) {}
    Deskriptor& operator=(Deskriptor&& anderer) noexcept {
        if (this != &anderer) {
            schließen();
            fd_ = std::exchange(anderer.fd_, -1);
        }
        return *this;
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    ~Deskriptor() { schließen(); }

    int fd() const { return fd_; }
    // Closes now and tells whether the system took everything written: a write to a full disk
    // may fail only here.
    bool schließen_prüfen() { return ::close(std::exchange(fd_, -1)) == 0; }
    explicit operator bool() const { return fd_ >= 0; }

  private:
    void schließen() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    int fd_ = -1;
};

} // namespace velmora::dateisystem
