#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace velmora {

// Long work of a window on a thread of its own, and the mailbox between the two. The thread puts
// what it has into the `Auftrag` under its mutex `m` and stops when its atomic `abbrechen` is set;
// the window looks into the mailbox at every beat of a clock, and at once when the thread wakes
// it. The window's thread waits for the work's thread before it lets go of the mailbox, so the
// work may wake the window: the window is still there.
template <class Auftrag> class Hintergrundlauf {
  public:
    // `nachsehen` is called on the window's thread at every beat of `takt_ms` while the work runs
    // and whenever the work wakes the window; `fenster` owns the clock.
    Hintergrundlauf(QObject& fenster, int takt_ms, std::function<void()> nachsehen)
        : takt_(new QTimer(&fenster)), nachsehen_(std::move(nachsehen)) {
        takt_->setInterval(takt_ms);
        QObject::connect(takt_, &QTimer::timeout, takt_, [this] { nachsehen_(); });
    }
    ~Hintergrundlauf() { anhalten(); }
    Hintergrundlauf(const Hintergrundlauf&) = delete;
    Hintergrundlauf& operator=(const Hintergrundlauf&) = delete;

    // Ends a running work, then runs `arbeit(Auftrag&, wecken)` on a thread with a new mailbox;
    // `wecken()` has the window look into it at once, not at the next beat.
    template <class Arbeit> void starten(Arbeit arbeit) {
        anhalten();
        auftrag_ = std::make_shared<Auftrag>();
        auto wecken = [takt = takt_, this] {
            QMetaObject::invokeMethod(takt, [this] { nachsehen_(); });
        };
        faden_ = std::thread([auftrag = auftrag_, arbeit = std::move(arbeit), wecken]() mutable {
            arbeit(*auftrag, wecken);
        });
        takt_->start();
    }

    bool läuft() const { return auftrag_ != nullptr; }
    // The mailbox while the work runs, else nullptr.
    Auftrag* auftrag() const { return auftrag_.get(); }

    // Asks the work to stop and waits for its thread; the mailbox stays for a last look.
    void abbrechen() {
        if (auftrag_) {
            auftrag_->abbrechen = true;
        }
        if (faden_.joinable()) {
            faden_.join();
        }
    }

    // Stops the work if it still runs, waits for its thread and lets go of the mailbox.
    void anhalten() {
        abbrechen();
        auftrag_.reset();
        takt_->stop();
    }

    // Lets the window's events run until the work has been taken in.
    void abwarten() {
        while (läuft()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, takt_->interval());
        }
    }

  private:
    QTimer* takt_;
    std::function<void()> nachsehen_;
    std::shared_ptr<Auftrag> auftrag_;
    std::thread faden_;
};

} // namespace velmora
