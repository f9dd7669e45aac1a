#pragma once

#include <csignal>
#include <sys/resource.h>

namespace velmora::test {

// A disk that fills up in the middle of a write: while this lives, every write of this process
// past `bytes` into one file fails as on a full disk, for root as well.
class VollerDatenträger {
  public:
    explicit VollerDatenträger(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &bisher_);
        rlimit grenze = bisher_;
        grenze.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &grenze);
    }
    ~VollerDatenträger() {
        ::setrlimit(RLIMIT_FSIZE, &bisher_);
        std::signal(SIGXFSZ, signal_);
    }
    VollerDatenträger(const VollerDatenträger&) = delete;
    VollerDatenträger& operator=(const VollerDatenträger&) = delete;

  private:
    rlimit bisher_{};
    void (*signal_)(int);
};

} // namespace velmora::test
